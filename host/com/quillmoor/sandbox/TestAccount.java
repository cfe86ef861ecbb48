package com.quillmoor.sandbox;

import java.util.List;

/** A made-up user of the sandbox's social network. */
public record TestAccount(String id, String firstName, String lastName) {
    /** It opens nothing but the sandbox's own server, and is the same in every run so that a login outlasts one. */
    public static final String TOKEN = "sandbox-token";

    static final TestAccount PLAYER = new TestAccount("1001", "Sandy", "Box");
    static final List<TestAccount> FRIENDS = List.of(
            new TestAccount("1002", "Mia", "Reef"),
            new TestAccount("1003", "Léo", "Dune"),
            new TestAccount("1004", "Noor", "Frost"));

    public static String postId(long serial) {
        return PLAYER.id + "_" + serial;
    }

    String toJson() {
        return String.format(
                "{\"id\":\"%s\",\"name\":\"%s %s\",\"first_name\":\"%2$s\",\"last_name\":\"%3$s\",\"installed\":true}",
                id, firstName, lastName);
    }
}
