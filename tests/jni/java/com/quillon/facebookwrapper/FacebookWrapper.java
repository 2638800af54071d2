package com.quillon.facebookwrapper;

/** The social network's side of a post, as the shell's wrapper declares it. */
public final class FacebookWrapper {
    public native String onFbPostMessage();

    public native String onFbPostCaption();

    public native String onFbPostURLApplication();

    public native String onFbPostDescription();

    public native String onFbPostURLImage();

    public native String onFbPostProp1Name();

    public native String onFbPostProp1Text();

    public native String onFbPostProp1Href();

    public native void onFbPostDone();

    public native void onFbPostError();
}
