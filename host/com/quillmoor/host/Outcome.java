package com.quillmoor.host;

/** How a purchase, a login, a share or an ad ends. */
public enum Outcome {
    SUCCEEDED,
    REFUSED,
    CANCELLED
}
