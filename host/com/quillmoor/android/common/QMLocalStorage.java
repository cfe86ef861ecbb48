package com.quillmoor.android.common;

import com.quillmoor.host.Host;

/** Empties the key-value table of a database in the data directory. */
public final class QMLocalStorage {
    private static final String TABLE = "data";

    private QMLocalStorage() {}

    public static void clear(String fileName, String table) {
        if (table.equals(TABLE) && !fileName.contains("/")) {
            nativeClear(fileName);
        } else {
            Host.logError("There is no table " + table + " in " + fileName);
        }
    }

    /** Java has no SQLite of its own, so the library does the work. */
    private static native void nativeClear(String fileName);
}
