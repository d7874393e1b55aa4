// Property files with garbage, unknown keys, huge values, codes out of range and bytes that are
// no CP932 open without harm, and the rewrite of a load keeps every byte of their content.
#include <gtest/gtest.h>

#include "main_test_support.h"

namespace {

TEST(BadInput, GarbageOpensAndTheLoadRewritesItInTheWrittenFormOnly) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("bad.Fa1"), mt::ReadBytes(mt::Fixture("bad_property.Fa1")));
    mt::Window w(home.Path());
    TForm1& f = w.f;
    w.services.AnswerOpenFile(home.File("bad.Fa1"));
    ASSERT_TRUE(f.SelectProperty());
    EXPECT_EQ(f.ComboBox1.Items(), (std::vector<std::string>{"壁１", "２番"}));
    EXPECT_EQ(mt::ReadBytes(home.File("bad.Fa1")),
              mt::ReadBytes(mt::Fixture("bad_property_expected.Fa1")));
    EXPECT_EQ(f.REdit1.Text(), "12000");
    EXPECT_EQ(f.REdit2.Text(), "1500");
    EXPECT_EQ(f.REdit8.Text(), "200");
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Ne), 0);
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Ps), 0);
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Ad), 0);
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Sr), 2) << "0x2 is read as hexadecimal";
    EXPECT_TRUE(f.CheckBox1.Checked());
    EXPECT_EQ(f.RG_BL.ItemIndex(), -1);
    EXPECT_TRUE(w.services.Messages().empty());

    // A save of the shown pick-up keeps the unknown key, the garbage line and the odd bytes.
    f.ComboBox1.UserSelect(1);
    const std::string bytes = mt::ReadBytes(home.File("bad.Fa1"));
    EXPECT_NE(bytes.find(mt::Cp932("謎のキー=何か") + "\x80\xfd\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(mt::Cp932("garbage without equals sign\r\n")), std::string::npos);
    EXPECT_EQ(f.MarkedCode(TForm1::Condition::Sh), 2);
}

TEST(BadInput, OneMegabyteValuesSurviveLoadAndSave) {
    mt::TempFolder home;
    const std::string huge(1 << 20, '7');
    const std::string odd = std::string(1 << 20, '\x81').substr(0, (1 << 20) - 1) + "\x40";
    const std::string content = mt::Cp932("[Big]\r\n延長さ=") + huge + "\r\n" +
                                mt::Cp932("未知の鍵=") + odd + "\r\n\r\n" +
                                mt::Cp932("[Small]\r\n延長さ=3\r\n\r\n");
    mt::WriteBytes(home.File("big.Fa1"), content);
    mt::Window w(home.Path());
    TForm1& f = w.f;
    w.services.AnswerOpenFile(home.File("big.Fa1"));
    ASSERT_TRUE(f.SelectProperty());
    EXPECT_EQ(f.REdit1.Text(), huge);
    EXPECT_EQ(mt::ReadBytes(home.File("big.Fa1")), content) << "the load changes no byte";
    f.ComboBox1.UserSelect(1);
    f.ComboBox1.UserSelect(0);
    EXPECT_EQ(f.REdit1.Text(), huge);
    const std::string after = mt::ReadBytes(home.File("big.Fa1"));
    EXPECT_NE(after.find(mt::Cp932("未知の鍵=") + odd + "\r\n"), std::string::npos);
}

}  // namespace
