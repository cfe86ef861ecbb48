package com.quillmoor.host;

/** Why the game cannot start, in one line that the player can act on. */
public final class LaunchException extends Exception {
    private static final long serialVersionUID = 1;
    private static final int BAD_SURROUNDINGS = 1;
    private static final int BAD_OPTION = 2;

    private final int status;

    public LaunchException(String message) {
        this(message, BAD_SURROUNDINGS);
    }

    private LaunchException(String message, int status) {
        super(message);
        this.status = status;
    }

    static LaunchException badOption(String message) {
        return new LaunchException(message + " (see --help)", BAD_OPTION);
    }

    /** Prints the line and ends the process. */
    public void exit() {
        System.err.println("tessivo: " + getMessage().replace('\n', ' '));
        System.exit(status);
    }
}
