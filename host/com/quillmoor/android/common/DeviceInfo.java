package com.quillmoor.android.common;

import com.quillmoor.host.Host;

/** Facts about the machine. None of them identifies it or its user. */
public final class DeviceInfo {
    private DeviceInfo() {}

    public static String getDeviceName() {
        return System.getProperty("os.name") + " desktop";
    }

    public static String getDeviceArch() {
        return System.getProperty("os.arch");
    }

    /** The language and, when it is known, the country: "en-GB". */
    public static String getMkt() {
        String country = Host.options().country();
        return country.isEmpty() ? getLang() : getLang() + "-" + country;
    }

    public static String getLang() {
        return Host.options().language();
    }
}
