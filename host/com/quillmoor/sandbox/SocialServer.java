package com.quillmoor.sandbox;

import static com.quillmoor.sandbox.SandboxServer.send;
import static com.quillmoor.sandbox.SandboxServer.sendJson;

import com.sun.net.httpserver.HttpExchange;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/** Serves the test account's profile, friends and pictures on loopback, as the Graph API would. */
final class SocialServer {
    private static final Pattern PICTURE_PATH = Pattern.compile("/([^/]+)/picture");

    private SocialServer() {}

    static void answer(HttpExchange exchange) throws IOException {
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
}
