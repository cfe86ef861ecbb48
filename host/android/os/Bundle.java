package android.os;

import java.util.Arrays;
import java.util.Map;
import java.util.TreeMap;

/** The named parameters of a social dialog: as much of a bundle as the library fills. */
public final class Bundle {
    private final Map<String, Object> members = new TreeMap<>();

    public Bundle() {}

    public void putString(String key, String value) {
        members.put(key, value);
    }

    public void putBundle(String key, Bundle value) {
        members.put(key, value);
    }

    public void putStringArray(String key, String[] value) {
        members.put(key, Arrays.asList(value));
    }

    /** Null when the member is missing or is not a string. */
    public String getString(String key) {
        return members.get(key) instanceof String text ? text : null;
    }

    @Override
    public String toString() {
        return members.toString();
    }
}
