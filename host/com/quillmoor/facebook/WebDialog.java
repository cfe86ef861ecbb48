package com.quillmoor.facebook;

import android.os.Bundle;
import com.quillmoor.host.Host;
import com.quillmoor.host.Outcome;
import com.quillmoor.sandbox.TestAccount;
import java.util.List;

/** The social network's web dialogs: "feed" posts a link, "apprequests" invites friends. */
public final class WebDialog {
    private WebDialog() {}

    public static void show(long requestCode, String name, Bundle parameters) {
        Host.ask("share", List.of(name, String.valueOf(parameters)), outcome -> {
            String result = outcome == Outcome.SUCCEEDED ? resultOf(requestCode, name, parameters) : "";
            nativeCompleteAppRequest(requestCode, Dialog.errorCode(outcome), outcome.name(), result);
        });
    }

    private static String resultOf(long requestCode, String name, Bundle parameters) {
        String id = TestAccount.postId(requestCode);
        if (name.equals("feed")) return "{\"post_id\":\"" + id + "\"}";

        StringBuilder result = new StringBuilder("{\"request\":\"" + id + "\"");
        String recipients = parameters.getString("to");
        int index = 0;
        for (String recipient : recipients == null ? new String[0] : recipients.split(",")) {
            if (recipient.matches("\\w+")) result.append(",\"to[" + index++ + "]\":\"" + recipient + "\"");
        }
        return result.append('}').toString();
    }

    private static native void nativeCompleteAppRequest(long requestCode, int error, String message, String result);
}
