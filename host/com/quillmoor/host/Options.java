package com.quillmoor.host;

import java.io.File;
import java.util.Locale;

/** What the command line asks for. */
public final class Options {
    public static final String USAGE = """
            Usage: scripts/play [OPTION]...
            Builds Tessivo and starts it.

              --window WxH      the size of the window in pixels (1366x768)
              --data-dir DIR    where progress is kept ($XDG_DATA_HOME/tessivo)
              --language CODE   the language of the texts, such as fr, ja or ar (the locale's)
              --verbose         the whole log on stderr; errors always show
              --sandbox         purchases, ads, logins and shares succeed, for a test account
                                whose progress is kept apart ($XDG_DATA_HOME/tessivo-sandbox);
                                the promo codes are SHELL, PEARL and TREASURE
              --help            this text
            """;

    private static final int SMALLEST_WIDTH = 320;
    private static final int SMALLEST_HEIGHT = 200;
    private static final int LARGEST_SIDE = 8192;

    private int width = 1366;
    private int height = 768;
    private String dataDirectory;
    private Locale locale = userLocale();
    private boolean verbose;
    private boolean sandbox;
    private boolean help;

    private Options() {}

    /** Only checks the options, and prints the usage when they ask for it, so that neither has to wait for a build. */
    public static void main(String[] arguments) {
        try {
            if (parse(arguments).help) System.out.print(USAGE);
        } catch (LaunchException failure) {
            failure.exit();
        }
    }

    public static Options parse(String... arguments) throws LaunchException {
        Options options = new Options();
        for (int i = 0; i < arguments.length; ++i) {
            switch (arguments[i]) {
                case "--window" -> options.setWindow(valueAfter(arguments, i++));
                case "--data-dir" -> options.dataDirectory = valueAfter(arguments, i++);
                case "--language" -> options.setLanguage(valueAfter(arguments, i++));
                case "--verbose" -> options.verbose = true;
                case "--sandbox" -> options.sandbox = true;
                case "--help" -> options.help = true;
                default -> throw LaunchException.badOption("unknown option " + arguments[i]);
            }
        }
        return options;
    }

    public int width() {
        return width;
    }

    public int height() {
        return height;
    }

    public File dataDirectory() {
        if (dataDirectory != null) return new File(dataDirectory).getAbsoluteFile();
        return new File(dataHome(), sandbox ? "tessivo-sandbox" : "tessivo");
    }

    /** A lower-case code such as "en". */
    public String language() {
        return locale.getLanguage();
    }

    /** An upper-case code such as "GB"; empty when nothing names a country. */
    public String country() {
        return locale.getCountry();
    }

    public boolean verbose() {
        return verbose;
    }

    public boolean sandbox() {
        return sandbox;
    }

    public boolean help() {
        return help;
    }

    private static String valueAfter(String[] arguments, int index) throws LaunchException {
        String value = index + 1 < arguments.length ? arguments[index + 1] : "";
        if (value.isEmpty() || value.startsWith("--")) {
            throw LaunchException.badOption(arguments[index] + " needs a value");
        }
        return value;
    }

    private void setWindow(String size) throws LaunchException {
        int cross = size.indexOf('x');
        try {
            width = Integer.parseInt(size.substring(0, Math.max(cross, 0)));
            height = Integer.parseInt(size.substring(cross + 1));
        } catch (NumberFormatException notANumber) {
            throw LaunchException.badOption("--window needs a size such as 1366x768, not " + size);
        }
        if (width < SMALLEST_WIDTH || height < SMALLEST_HEIGHT || Math.max(width, height) > LARGEST_SIDE) {
            throw LaunchException.badOption("--window must be from " + SMALLEST_WIDTH + "x" + SMALLEST_HEIGHT + " to "
                    + LARGEST_SIDE + "x" + LARGEST_SIDE + ", not " + size);
        }
    }

    private void setLanguage(String code) throws LaunchException {
        if (!code.matches("[A-Za-z]{2,3}([-_][A-Za-z]{2})?")) {
            throw LaunchException.badOption("--language needs a code such as en or fr, not " + code);
        }
        locale = localeNamed(code);
    }

    /** Read from the environment, because Java falls back to English when the system lacks the locale's files. */
    private static Locale userLocale() {
        for (String variable : new String[] {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            String name = System.getenv(variable);
            if (name != null && !name.isEmpty()) return localeNamed(name);
        }
        return Locale.ENGLISH;
    }

    /** Takes "fr", "fr-CA", "fr_CA.UTF-8" or "fr:en". "C" and "POSIX" name no language. */
    private static Locale localeNamed(String name) {
        int end = 0;
        while (end < name.length() && ".:@".indexOf(name.charAt(end)) < 0) ++end;
        String[] parts = name.substring(0, end).replace('-', '_').split("_", 2);
        if (parts[0].length() < 2 || parts[0].length() > 3) return Locale.ENGLISH;
        return new Locale(parts[0], parts.length > 1 ? parts[1] : "");
    }

    private static File dataHome() {
        String dataHome = System.getenv("XDG_DATA_HOME");
        if (dataHome != null && dataHome.startsWith("/")) return new File(dataHome);
        String home = System.getenv("HOME");
        return new File(home == null || home.isEmpty() ? System.getProperty("user.home") : home, ".local/share");
    }
}
