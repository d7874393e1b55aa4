// The texts the quantity calculations show. A line break inside a message is LF CR.
#pragma once

namespace calc {

// The length is 0 or less.
inline constexpr const char* kLengthRefusal = "問題点を訂正して再度実行して下さい";
// The back finish height (or the ditch depth) is implausible.
inline constexpr const char* kBackHeightRefusal = "無理な数字だと思いますが？ >> 裏面高さ";
// With 根切ﾗｲﾝ差異 the GL difference is larger than the embedment: the structure's bottom would
// stand above the existing ground.
inline constexpr const char* kGroundLevelRefusal =
    "無理な数字だと思いますが？ >> 設計GLと平均GLの差";
// The bar object cannot work with the pitches or sizes chosen.
inline constexpr const char* kBarRefusal = "現在の配筋では計算出来ません";
// The D13 weight is merged into the D10 weight.
inline constexpr const char* kD13MergeNotice =
    "D13の重量が0.01ｔ以下です\n\r　D10に合算しておきます";
// The rate field is empty: the fixed rate of 70 kg per m3 is used.
inline constexpr const char* kFixedRateNotice = "単位重量７０㎏／ｍ3で計算します(固定)";

// Stops of a run that leave the previous sheet as it was.
inline constexpr const char* kRateNotWholeStop =
    "歩掛が整数ではありません\n\r歩掛は整数（㎏／ｍ3）で入力してから再度実行して下さい";
inline constexpr const char* kWeepPitchZeroStop =
    "水抜きﾊﾟｲﾌﾟのピッチが0です\n\rピッチを入力してから再度実行して下さい";
inline constexpr const char* kZeroSectionStop =
    "鉄筋計算：コンクリートの断面積が0です\n\r"
    "ﾍﾞｰｽ幅・ﾍﾞｰｽ(B)・幅(W)・高さを確かめてから再度実行して下さい";
inline constexpr const char* kOverflowStop =
    "数値が大きすぎて計算出来ません\n\r寸法を確かめてから再度実行して下さい";

}  // namespace calc
