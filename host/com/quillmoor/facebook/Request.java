package com.quillmoor.facebook;

import android.os.Bundle;
import com.quillmoor.host.Host;

/** Graph requests through the social network's own client. A desktop has none; the library speaks HTTP itself. */
public final class Request {
    private Request() {}

    public static void request(long requestCode, String graphPath, Bundle parameters, int method) {
        Host.logError("The host cannot run the graph request " + graphPath);
    }
}
