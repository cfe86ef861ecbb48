package com.quillmoor.sandbox;

import com.sun.net.httpserver.HttpExchange;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.util.Locale;
import java.util.Map;

/** A promo-code service that knows one code for each pack, in any case, and never tires of them. */
final class PromoServer {
    static final String APPLY_PATH = "/PromocodeV1.svc/user/promocode/apply/";

    private record Pack(String reward, String promoCodeId) {}

    private static final Map<String, Pack> PACKS = Map.of(
            "SHELL", new Pack("diamond_pack1", "VrameiqWehbZnmlzln958"),
            "PEARL", new Pack("diamond_pack2", "AbiebogRylrNsdrfup3185"),
            "TREASURE", new Pack("diamond_pack3", "XsoqvtbUpvaLmjgceb6823"));

    private PromoServer() {}

    static void answer(HttpExchange exchange) throws IOException {
        String code = String.valueOf(exchange.getRequestURI().getQuery()).replaceFirst("^promoCode=", "");
        Pack pack = PACKS.get(code.toUpperCase(Locale.ROOT));
        String json = pack == null
                ? "{\"isValid\":false,\"isActive\":false}"
                : "{\"isValid\":true,\"isActive\":true,\"reward\":\"%s\",\"promoCodeId\":\"%s\"}"
                        .formatted(pack.reward(), pack.promoCodeId());
        SandboxServer.sendJson(exchange, HttpURLConnection.HTTP_OK, json);
    }
}
