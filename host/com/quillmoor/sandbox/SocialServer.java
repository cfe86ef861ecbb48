package com.quillmoor.sandbox;

import com.quillmoor.host.Host;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/** Serves the test account's profile, friends and pictures on loopback, as the Graph API would. */
public final class SocialServer {
    private static final String LOOPBACK = "127.0.0.1";
    private static final Pattern PICTURE_PATH = Pattern.compile("/([^/]+)/picture");

    private static String address;

    private SocialServer() {}

    /** Starts the server on the first call. Empty when it cannot listen. */
    public static String address() {
        if (address == null) address = start();
        return address;
    }

    private static String start() {
        try {
            HttpServer server = HttpServer.create(new InetSocketAddress(LOOPBACK, 0), 0);
            server.createContext("/", SocialServer::answer);
            server.start();
            return "http://" + LOOPBACK + ":" + server.getAddress().getPort() + "/";
        } catch (IOException failure) {
            Host.logError("The sandbox cannot serve its test account: " + failure.getMessage());
            return "";
        }
    }

    private static void answer(HttpExchange exchange) throws IOException {
        String path = exchange.getRequestURI().getPath();
        List<String> parameters = List.of(String.valueOf(exchange.getRequestURI().getRawQuery()).split("&"));
        Matcher picture = PICTURE_PATH.matcher(path);
        if (picture.matches()) {
            send(exchange, HttpURLConnection.HTTP_OK, "image/png", Portrait.png(picture.group(1)));
        } else if (!parameters.contains("access_token=" + TestAccount.TOKEN)) {
            sendJson(exchange, HttpURLConnection.HTTP_BAD_REQUEST, "{\"error\":{\"message\":\"Invalid token\"}}");
        } else if (path.equals("/me")) {
            sendJson(exchange, HttpURLConnection.HTTP_OK, TestAccount.PLAYER.toJson());
        } else if (path.equals("/me/friends")) {
            String friends = TestAccount.FRIENDS.stream().map(TestAccount::toJson).collect(Collectors.joining(","));
            sendJson(exchange, HttpURLConnection.HTTP_OK, "{\"data\":[" + friends + "]}");
        } else {
            sendJson(exchange, HttpURLConnection.HTTP_NOT_FOUND, "{\"error\":{\"message\":\"Unknown path\"}}");
        }
    }

    private static void sendJson(HttpExchange exchange, int status, String json) throws IOException {
        send(exchange, status, "application/json", json.getBytes(StandardCharsets.UTF_8));
    }

    private static void send(HttpExchange exchange, int status, String type, byte[] body) throws IOException {
        try (exchange) {
            exchange.getResponseHeaders().set("Content-Type", type);
            exchange.sendResponseHeaders(status, body.length);
            exchange.getResponseBody().write(body);
        }
    }
}
