// A Facebook plug-in class without any of the methods the game calls: each call is skipped.
package org.Plugin.Facebook;

public final class FacebookPlugin {
  private FacebookPlugin() {}
}
