package com.quillmoor.twitter;

import com.quillmoor.common.Common;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Hands a message to the Twitter app, where there is one. */
public final class Twitter {
    private Twitter() {}

    public static void tweet(String text, String link) {
        Common.openUrl("twitter://post?message=" + URLEncoder.encode(text + " " + link, StandardCharsets.UTF_8));
    }
}
