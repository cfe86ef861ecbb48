package com.quillmoor.android.common;

import com.quillmoor.host.Host;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.UUID;

/** Screen views and GUIDs. */
public final class Utilities {
    private static final String KERNEL_GUIDS = "/proc/sys/kernel/random/uuid";
    private static final int GUID_LENGTH = 36;

    private Utilities() {}

    public static void logScreen(String name) {
        Host.logDebug("Screen view: " + name);
        Host.tell("screen", name);
    }

    /** Asks the kernel first, because Java's own generator takes a noticeable part of the start-up to set up. */
    public static String guid() {
        try (InputStream kernel = new FileInputStream(KERNEL_GUIDS)) {
            byte[] text = new byte[GUID_LENGTH];
            if (kernel.read(text) == GUID_LENGTH) return new String(text, StandardCharsets.US_ASCII);
        } catch (IOException unavailable) {
            Host.logDebug("The kernel makes no GUIDs: " + unavailable.getMessage());
        }
        return UUID.randomUUID().toString();
    }
}
