package com.quillmoor.facebook;

import android.os.Bundle;
import com.quillmoor.host.Host;
import com.quillmoor.host.Outcome;
import com.quillmoor.sandbox.TestAccount;
import java.util.List;

/** The social network's own share dialog. */
public final class Dialog {
    private Dialog() {}

    public static boolean canPresentShareDialog() {
        return Host.platform().offers("shareDialog");
    }

    public static void presentShareDialog(long requestCode, Bundle parameters) {
        present(requestCode, "link", parameters);
    }

    public static void presentShareOpenGraphActionDialog(long requestCode, Bundle parameters) {
        present(requestCode, "action", parameters);
    }

    /** A cancelled share is an error too, or it would earn the reward for sharing. */
    static int errorCode(Outcome outcome) {
        return switch (outcome) {
            case SUCCEEDED -> 0;
            case REFUSED -> 1;
            case CANCELLED -> 2;
        };
    }

    private static void present(long requestCode, String kind, Bundle parameters) {
        Host.ask("share", List.of(kind, String.valueOf(parameters)), outcome -> {
            boolean posted = outcome == Outcome.SUCCEEDED;
            boolean cancelled = outcome == Outcome.CANCELLED;
            String gesture = posted ? "post" : cancelled ? "cancel" : "";
            String postId = posted ? TestAccount.postId(requestCode) : "";
            nativeCompleteDialog(requestCode, cancelled, gesture, postId, errorCode(outcome));
        });
    }

    private static native void nativeCompleteDialog(
            long requestCode, boolean didCancel, String gesture, String postId, int error);
}
