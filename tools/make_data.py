#!/usr/bin/env python3
"""Writes the shipped data files of mirvak into data/:

  Qrtt.dat           the data file: three standard finish lists of ten names each, the
                     last property file (DL) and the home folder (TF), both empty, and the
                     factory default conditions;
  サンプル物件.Fa1   a sample property with one pick-up of each structure kind.

Both files are code page 932 with CR LF line ends and no byte-order mark, in the INI form the
programs write themselves: a "[section]" line, one "key=value" line per key, one empty line
after each section.  Python's "cp932" codec maps every character used here exactly as the
Windows code page does.

Usage: python3 tools/make_data.py [output folder]   (default: data/ of the repository)
"""

import os
import sys

ENCODING = "cp932"
EOL = "\r\n"

# The standard finish lists.  The front and top lists go together entry by entry: picking a
# front finish in the main window moves the top finish box to the same position, so entry n
# of the top list is the top finish that goes with front finish n.
#
# Marker characters in a face finish name (T Ｔ タ ﾀ 調 塗 補 吹 撥) call for fair-faced formwork
# and a substrate on that face; 補 then drops the substrate, モ drops both.  The lists hold
# names of every sort: 補 (打放補修), モ with タ (モルタル...), 吹, Ｔ, T, ﾀ, タ, 塗, 撥, 調 with
# 石 (石調, 石目調), 石 without 調 and no marker at all (御影石張, 鉄平石張).
FRONT_FINISHES = [
    "打放補修",
    "吹付タイル",
    "弾性リシン吹付",
    "モルタル金鏝",
    "小口Ｔ張",
    "45二丁T張",
    "二丁掛ﾀｲﾙ張",
    "御影石張",
    "石調塗装",
    "撥水剤塗布",
]

BACK_FINISHES = [
    "打放補修",
    "モルタル刷毛引",
    "アスファルト塗布",
    "吹付タイル",
    "リシン吹付",
    "擬石吹付",
    "鉄平石張",
    "石目調塗装",
    "撥水剤塗布",
    "防水モルタル",
]

# "打放補修" as the wall's top finish is printed as a trowelled top (コン鏝).
TOP_FINISHES = [
    "打放補修",
    "吹付タイル",
    "リシン吹付",
    "モルタル金鏝",
    "役物Ｔ張",
    "45二丁T役物張",
    "ﾀｲﾙ笠木張",
    "御影石笠木",
    "石調塗装",
    "撥水剤塗布",
]

# Factory default conditions, in the order the program writes them when its main window closes.
FACTORY_DEFAULTS = [("Ne", 1), ("Ad", 1), ("Nn", 2), ("Sr", 1), ("Sh", 1), ("Ps", 1)]


def ini_text(sections):
    """sections: list of (name, [(key, value), ...]) -> the INI text with CR LF line ends."""
    lines = []
    for name, keys in sections:
        lines.append("[" + name + "]")
        for key, value in keys:
            lines.append(key + "=" + str(value))
        lines.append("")
    return EOL.join(lines) + EOL


def write_cp932(path, text):
    data = text.encode(ENCODING)  # raises on any character code page 932 cannot hold
    with open(path, "wb") as f:
        f.write(data)


def qrtt_sections():
    def finish_list(names):
        assert len(names) == 10
        return [("LSF" + str(n), name) for n, name in enumerate(names, start=1)]

    return [
        ("表面仕上", finish_list(FRONT_FINISHES)),
        ("裏面仕上", finish_list(BACK_FINISHES)),
        ("天端仕上", finish_list(TOP_FINISHES)),
        ("出力ファイル名", [("DL", ""), ("TF", "")]),
        ("Default", FACTORY_DEFAULTS),
    ]


# The pick-up record: its 43 keys in the order the program saves them.  Note 28 (べ筋) begins
# with the hiragana べ, 24, 32 and 42 with the katakana ベ.
RECORD_KEYS = [
    "延長さ", "仕上高表", "仕上高裏", "根入長", "均しｺﾝ", "砕石", "ﾍﾞｰｽ幅", "幅", "ﾍﾞｰｽ厚",
    "歩掛", "表面仕上", "裏面仕上", "天端仕上", "水抜有無", "水抜Ｐ", "ＣＢ有無", "ＣＢ表面",
    "ＣＢ裏面", "ＣＢ天端", "ＣＢＨ", "ＣＢＷ", "ＣＢ笠木", "鉄筋", "ベＰ", "縦Ｐ", "配Ｐ", "横Ｐ",
    "べ筋", "縦筋", "配筋", "横筋", "ベ複", "立複", "根切要項", "埋戻し土", "地業出幅", "根入差",
    "簡易山止", "下地種類", "Level有無", "Level差", "ベース", "Ｕ字溝",
]
assert len(RECORD_KEYS) == 43 and len(set(RECORD_KEYS)) == 43


def record(values):
    """values: dict key -> value as the main window would save it; every key must be given."""
    assert set(values) == set(RECORD_KEYS), set(values) ^ set(RECORD_KEYS)
    out = []
    for key in RECORD_KEYS:
        v = values[key]
        if isinstance(v, bool):
            v = "1" if v else "0"
        out.append((key, v))
    return out


def sample_sections():
    # L-type retaining wall, 12 m, 1.2 m high in front, the back ground 0.8 m higher, with a
    # four-course block wall on top, weep pipes every 2 m and the bars calculated.  The rate
    # box is empty while the bar calculation is on.  ＣＢ笠木 keeps the "0" written when the
    # pick-up was added blank.
    wall = {
        "延長さ": "12000", "仕上高表": "1200", "仕上高裏": "400", "根入長": "500",
        "均しｺﾝ": "50", "砕石": "100", "ﾍﾞｰｽ幅": "1400", "幅": "200", "ﾍﾞｰｽ厚": "300",
        "歩掛": "",
        "表面仕上": "吹付タイル", "裏面仕上": "打放補修", "天端仕上": "吹付タイル",
        "水抜有無": True, "水抜Ｐ": "2000",
        "ＣＢ有無": True, "ＣＢ表面": "吹付タイル", "ＣＢ裏面": "リシン吹付",
        "ＣＢ天端": "モルタル金鏝", "ＣＢＨ": "800", "ＣＢＷ": "150", "ＣＢ笠木": False,
        "鉄筋": True, "ベＰ": "200", "縦Ｐ": "200", "配Ｐ": "250", "横Ｐ": "250",
        "べ筋": 1, "縦筋": 1, "配筋": 0, "横筋": 0, "ベ複": False, "立複": False,
        "根切要項": 1, "埋戻し土": 1, "地業出幅": 1, "根入差": False, "簡易山止": 1,
        "下地種類": 1, "Level有無": False, "Level差": "", "ベース": False, "Ｕ字溝": False,
    }
    # Base of an outdoor air-conditioning unit, 2.4 m x 1.2 m in plan, 200 above and 200 below
    # ground, double layer of D13 at 200 in the base.  The base layout has emptied the back
    # finish height, the stem inputs and the stem bar groups (saved as -1, no size selected);
    # design GL is 50 above the mean ground.
    base = {
        "延長さ": "2400", "仕上高表": "200", "仕上高裏": "", "根入長": "200",
        "均しｺﾝ": "50", "砕石": "100", "ﾍﾞｰｽ幅": "1200", "幅": "", "ﾍﾞｰｽ厚": "",
        "歩掛": "",
        "表面仕上": "打放補修", "裏面仕上": "", "天端仕上": "モルタル金鏝",
        "水抜有無": False, "水抜Ｐ": "",
        "ＣＢ有無": False, "ＣＢ表面": "", "ＣＢ裏面": "", "ＣＢ天端": "",
        "ＣＢＨ": "", "ＣＢＷ": "", "ＣＢ笠木": False,
        "鉄筋": True, "ベＰ": "200", "縦Ｐ": "", "配Ｐ": "200", "横Ｐ": "",
        "べ筋": 2, "縦筋": -1, "配筋": 2, "横筋": -1, "ベ複": True, "立複": False,
        "根切要項": 2, "埋戻し土": 1, "地業出幅": 1, "根入差": False, "簡易山止": 1,
        "下地種類": 1, "Level有無": True, "Level差": "50", "ベース": True, "Ｕ字溝": False,
    }
    # Cast-in-place U-shaped side ditch, 15 m, outer 600 wide and 550 deep, walls and bottom
    # 150, mortar inside, bars by the rate of 70 kg/m3 (the bar sizes are saved as 0 while the
    # bar calculation is off); foundation protrusion 50.
    ditch = {
        "延長さ": "15000", "仕上高表": "", "仕上高裏": "", "根入長": "550",
        "均しｺﾝ": "50", "砕石": "100", "ﾍﾞｰｽ幅": "600", "幅": "150", "ﾍﾞｰｽ厚": "150",
        "歩掛": "70",
        "表面仕上": "モルタル金鏝", "裏面仕上": "", "天端仕上": "モルタル金鏝",
        "水抜有無": False, "水抜Ｐ": "",
        "ＣＢ有無": False, "ＣＢ表面": "", "ＣＢ裏面": "", "ＣＢ天端": "",
        "ＣＢＨ": "", "ＣＢＷ": "", "ＣＢ笠木": False,
        "鉄筋": False, "ベＰ": "", "縦Ｐ": "", "配Ｐ": "", "横Ｐ": "",
        "べ筋": 0, "縦筋": 0, "配筋": 0, "横筋": 0, "ベ複": False, "立複": False,
        "根切要項": 1, "埋戻し土": 1, "地業出幅": 2, "根入差": False, "簡易山止": 1,
        "下地種類": 2, "Level有無": False, "Level差": "", "ベース": False, "Ｕ字溝": True,
    }
    for finish in (wall, base, ditch):
        for key, names in (("表面仕上", FRONT_FINISHES), ("裏面仕上", BACK_FINISHES),
                           ("天端仕上", TOP_FINISHES)):
            assert finish[key] == "" or finish[key] in names, finish[key]
    return [
        ("擁壁Ａ通り", record(wall)),
        ("設備基礎（空調機）", record(base)),
        ("Ｕ字側溝（北側）", record(ditch)),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)
    write_cp932(os.path.join(out, "Qrtt.dat"), ini_text(qrtt_sections()))
    write_cp932(os.path.join(out, "サンプル物件.Fa1"), ini_text(sample_sections()))


if __name__ == "__main__":
    main()
