package com.quillmoor.sandbox;

import com.quillmoor.host.Host;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;

/** The loopback server behind the sandbox's social network and promo-code service. */
public final class SandboxServer {
    private static final String LOOPBACK = "127.0.0.1";

    private static String address;

    private SandboxServer() {}

    /** Starts the server on the first call. Empty when it cannot listen. */
    public static String address() {
        if (address == null) address = start();
        return address;
    }

    private static String start() {
        try {
            HttpServer server = HttpServer.create(new InetSocketAddress(LOOPBACK, 0), 0);
            server.createContext("/", SocialServer::answer);
            server.createContext(PromoServer.APPLY_PATH, PromoServer::answer);
            server.start();
            return "http://" + LOOPBACK + ":" + server.getAddress().getPort() + "/";
        } catch (IOException failure) {
            Host.logError("The sandbox cannot start its server: " + failure.getMessage());
            return "";
        }
    }

    static void sendJson(HttpExchange exchange, int status, String json) throws IOException {
        send(exchange, status, "application/json", json.getBytes(StandardCharsets.UTF_8));
    }

    static void send(HttpExchange exchange, int status, String type, byte[] body) throws IOException {
        try (exchange) {
            exchange.getResponseHeaders().set("Content-Type", type);
            exchange.sendResponseHeaders(status, body.length);
            exchange.getResponseBody().write(body);
        }
    }
}
