// An SDK class without any of the methods the game calls: every call must be skipped with its default.
package com.tolvane;

public final class TolvaneSdk {
  private TolvaneSdk() {}
}
