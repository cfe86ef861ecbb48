package com.quillmoor.facebook;

import com.quillmoor.host.Host;
import com.quillmoor.host.Outcome;
import com.quillmoor.sandbox.TestAccount;
import java.time.Duration;
import java.util.List;

/** Logging in and out. The library stores the session, so the host starts afresh each time. */
public final class Session {
    private static final int CREATED = 1;
    private static final int OPENING = 3;
    private static final int OPENED = 4;
    private static final int CLOSED_LOGIN_FAILED = 6;
    private static final int CLOSED = 7;
    private static final int TOKEN_DAYS = 60;
    private static final String[] NO_PERMISSIONS = {};

    private Session() {}

    public static void start() {
        nativeInit(CREATED, "Tessivo", NO_PERMISSIONS, "", 0);
    }

    /** The host keeps no token, so without its login screen it cannot open a session. */
    public static void open(boolean allowLoginUi, String[] permissions, int audience, int behavior) {
        if (!allowLoginUi) {
            Host.post(() -> report(CLOSED_LOGIN_FAILED));
            return;
        }
        Host.post(() -> nativeUpdateState(OPENING, permissions, "", 0));
        Host.ask("login", List.of(permissions), outcome -> {
            if (outcome == Outcome.SUCCEEDED) {
                long expiry = System.currentTimeMillis() + Duration.ofDays(TOKEN_DAYS).toMillis();
                nativeUpdateState(OPENED, permissions, TestAccount.TOKEN, expiry);
            } else {
                report(outcome == Outcome.CANCELLED ? CLOSED : CLOSED_LOGIN_FAILED);
            }
        });
    }

    public static void close() {
        Host.tell("logout");
        Host.post(() -> report(CLOSED));
    }

    private static void report(int closedState) {
        nativeUpdateState(closedState, NO_PERMISSIONS, "", 0);
    }

    private static native void nativeInit(int state, String appId, String[] permissions, String token, long expiry);

    private static native void nativeUpdateState(int state, String[] permissions, String token, long expiry);
}
