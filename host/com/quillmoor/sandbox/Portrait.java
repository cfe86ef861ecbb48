package com.quillmoor.sandbox;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import javax.imageio.ImageIO;

/** A smiling face in colours of its own for any user id. */
final class Portrait {
    private static final int SIDE = 128;
    /** A step round the colour wheel that keeps neighbouring ids far apart. */
    private static final double HUE_STEP = 0.382;
    private static final Color FEATURES = new Color(0x3b2f4a);

    static {
        System.setProperty("java.awt.headless", "true");
        ImageIO.setUseCache(false);
    }

    private Portrait() {}

    static byte[] png(String id) throws IOException {
        float hue = (float) (id.hashCode() * HUE_STEP % 1);
        BufferedImage image = new BufferedImage(SIDE, SIDE, BufferedImage.TYPE_INT_RGB);
        Graphics2D pen = image.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setColor(Color.getHSBColor(hue, 0.6f, 0.9f));
        pen.fillRect(0, 0, SIDE, SIDE);
        pen.setColor(Color.getHSBColor(hue, 0.12f, 1));
        pen.fillOval(16, 16, 96, 96);
        pen.setColor(FEATURES);
        pen.fillOval(42, 46, 12, 16);
        pen.fillOval(74, 46, 12, 16);
        pen.setStroke(new BasicStroke(6, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.drawArc(40, 52, 48, 40, 205, 130);
        pen.dispose();

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ImageIO.write(image, "png", bytes);
        return bytes.toByteArray();
    }
}
