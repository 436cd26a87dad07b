// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer: controls, option groups, colours, keyboard, hidden controls and
// failures in handlers.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "testui.h"
#include "ui.h"

namespace {

using testui::Checked;
using testui::Click;
using testui::Find;

// Two groups of option buttons: Option1 in Frame1 switches turns the way the
// games do, Option2 in Frame2 only records its clicks.
class Essai : public ui::Form {
 public:
  Essai() : ui::Form("essai", "Essai", 6000, 4000) {
    for (int i = 0; i < 2; ++i) {
      Option1.add(ui::OptionButton(Frame1, ui::Indexed("Option1", i),
                                   {105, 210 + 315 * i, 900, 300}, i == 0 ? "Vous" : "Moi"));
      Option2.add(ui::OptionButton(Frame2, ui::Indexed("Option2", i),
                                   {105, 210 + 315 * i, 900, 300}, i == 0 ? "+" : "-"));
    }
    Option1.onClick([this](std::int16_t i) { Option1_Click(i); });
    Option2.onClick([this](std::int16_t i) { journal.push_back("Option2 " + std::to_string(i)); });
  }

  void Option1_Click(std::int16_t index) {
    journal.push_back("debut " + std::to_string(index));
    if (index == 1 && passer) {
      passer = false;
      Option1[1].setValue(false);
      Option1[0].setValue(true);
    }
    journal.push_back("fin " + std::to_string(index));
  }

  void Form_Load() override { journal.push_back("Form_Load"); }

  std::vector<std::string> journal;
  bool passer = false;
  ui::Frame Frame1{*this, "Frame1", {105, 105, 1500, 1000}, "Qui joue ?"};
  ui::Frame Frame2{*this, "Frame2", {1800, 105, 1500, 1000}, "Opération"};
  ui::ControlArray<ui::OptionButton> Option1;
  ui::ControlArray<ui::OptionButton> Option2;
  ui::Label Label1{
      *this, "Label1", {105, 1500, 700, 255}, "Message", {.border = true, .autoSize = true}};
  ui::TextBox Text1{*this, "Text1", {105, 2000, 2000, 900}, "", {.multiLine = true}};
  ui::CommandButton Command1{*this,
                             "Command1",
                             {3500, 2000, 1065, 1170},
                             "Chausse &Trappe",
                             {.graphical = true, .cancel = true}};
};

using Journal = std::vector<std::string>;

TEST(UiOptionGroup, SelectingFromCodeRunsClickNestedAndClearsTheOthers) {
  Essai f;
  f.Option1[0].setValue(true);
  f.passer = true;
  f.Option1[0].setValue(false);
  f.Option1[1].setValue(true);
  f.journal.push_back("apres");
  // The handler of "Vous" runs inside that of "Moi", which runs before the
  // statement after the assignment.
  EXPECT_EQ(f.journal,
            (Journal{"debut 0", "fin 0", "debut 1", "debut 0", "fin 0", "fin 1", "apres"}));
  EXPECT_TRUE(f.Option1[0].value());
  EXPECT_FALSE(f.Option1[1].value());
}

TEST(UiOptionGroup, ClearingAndReselecting) {
  Essai f;
  f.Option1[1].setValue(true);
  f.Option1[1].setValue(true);  // already selected: nothing runs
  EXPECT_EQ(f.journal, (Journal{"debut 1", "fin 1"}));
  f.Option1[1].setValue(false);  // nothing runs and nothing else gets selected
  EXPECT_FALSE(f.Option1[0].value());
  EXPECT_FALSE(f.Option1[1].value());
  EXPECT_EQ(f.journal.size(), 2u);
  f.Option1[0].setValue(true);
  f.Option1[1].setValue(true);  // selecting another member clears the first
  EXPECT_FALSE(f.Option1[0].value());
  // Each frame is a group of its own.
  f.Option2[0].setValue(true);
  EXPECT_TRUE(f.Option1[1].value());
  EXPECT_TRUE(f.Option2[0].value());
}

TEST(UiOptionGroup, UserClicksRunClickAlsoOnTheSelectedMember) {
  Essai f;
  f.show();
  Click(f.window(), "Option2(1)");
  Click(f.window(), "Option2(1)");
  Click(f.window(), "Option2(0)");
  EXPECT_EQ(f.journal, (Journal{"Option2 1", "Option2 1", "Option2 0"}));
  EXPECT_TRUE(Checked(f.window(), "Option2(0)"));
  EXPECT_FALSE(Checked(f.window(), "Option2(1)"));
}

TEST(UiAccessibility, ARadioButtonStaysOneAfterBeingClearedAndWindowsAndFramesAreNamed) {
  Essai f;
  f.Option1[0].setValue(true);
  f.Option1[0].setValue(false);
  auto* radio = Find<QRadioButton>(f.window(), "Option1(0)");
  EXPECT_TRUE(radio->autoExclusive());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(radio);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Vous");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.window())->role(), QAccessible::Window);
  // A frame is said as a group, never as a "panel"; one without a caption
  // says nothing.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(Find(f.window(), "Frame1"));
  EXPECT_EQ(frame->text(QAccessible::Name), "Qui joue ?, groupe");
  EXPECT_EQ(frame->role(), QAccessible::Client);
  ui::Frame chiffres(f.Frame2, "Chiffres", {105, 105, 900, 300}, "Chiffres");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(chiffres.widget())->text(QAccessible::Name),
            "Chiffres, groupe");
  ui::Frame grille(f, "Grille", {105, 2000, 900, 300}, "");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(grille.widget())->text(QAccessible::Name), "");
}

TEST(UiControls, ButtonCaptionWrapsAndKeepsItsAccessKey) {
  Essai f;
  auto* button = Find<QPushButton>(f.window(), "Command1");
  EXPECT_EQ(button->geometry(), QRect(233, 133, 71, 78));  // twips / 15
  EXPECT_EQ(button->shortcut(), QKeySequence::mnemonic("Chausse &Trappe"));
  // Too wide for one line of a 71-pixel button, so it wraps rather than clips.
  const QRect needed = button->fontMetrics().boundingRect(
      button->rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, "Chausse Trappe");
  EXPECT_LE(needed.width(), button->width());
  EXPECT_LE(needed.height(), button->height());
}

TEST(UiControls, AnOptionButtonTooNarrowForItsCaptionWidensRatherThanClipIt) {
  Essai f;
  ui::OptionButton etroit(f.Frame2, "Etroit", {105, 600, 330, 225}, "123");
  ui::OptionButton large(f.Frame2, "Large", {600, 600, 750, 225}, "2");
  auto* radio = static_cast<QRadioButton*>(etroit.widget());
  QStyleOptionButton option;
  option.initFrom(radio);
  option.text = radio->text();
  const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  EXPECT_GE(room.width(), radio->fontMetrics().horizontalAdvance("123"));
  EXPECT_GT(radio->width(), 22);
  EXPECT_EQ(etroit.widget()->geometry().topLeft(), QPoint(7, 40));
  EXPECT_EQ(etroit.widget()->height(), 15);
  EXPECT_EQ(large.widget()->geometry(), QRect(40, 40, 50, 15));
}

TEST(UiControls, EscapeClicksTheCancelButton) {
  Essai f;
  int clicks = 0;
  f.Command1.onClick([&] { ++clicks; });
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  QTest::keyClick(f.window(), Qt::Key_Escape);
  EXPECT_EQ(clicks, 1);
}

TEST(UiControls, ColoursReadWhatWasSetAndStayReadable) {
  Essai f;
  EXPECT_EQ(f.Command1.backColor(), ui::SystemColour(15));
  f.Command1.setBackColor(ui::ActiveTitleBar);
  EXPECT_EQ(f.Command1.backColor(), ui::ActiveTitleBar);
  auto* button = Find<QPushButton>(f.window(), "Command1");
  EXPECT_EQ(button->palette().color(QPalette::Button),
            QApplication::palette().color(QPalette::Highlight));

  // Light cyan with the title-bar text colour asked for: the text is made dark.
  ui::OptionButton moi(f.Frame1, "Moi", {105, 700, 750, 330}, "Moi",
                       {.backColor = ui::Rgb(128, 255, 255), .foreColor = ui::ActiveTitleBarText});
  EXPECT_EQ(moi.backColor(), ui::Rgb(128, 255, 255));
  const QPalette palette = moi.widget()->palette();
  EXPECT_EQ(palette.color(QPalette::Window), QColor(128, 255, 255));
  EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
  // Painted, not only set: the button's empty right end shows the colour.
  const QImage image = moi.widget()->grab().toImage();
  EXPECT_EQ(QColor(image.pixel(image.width() - 2, image.height() / 2)), QColor(128, 255, 255));
}

TEST(UiControls, LabelSizesItselfAndWrapsRatherThanLeaveTheWindow) {
  Essai f;
  QWidget* label = Find(f.window(), "Label1");
  f.Label1.setCaption("Je réfléchis !!");
  const int oneLine = label->height();
  EXPECT_EQ(label->x(), 7);
  EXPECT_GT(label->width(), 47);  // grew from its design width to fit the caption
  f.Label1.setCaption(std::string(30, 'x') + " " + std::string(30, 'y') + " " +
                      std::string(30, 'z'));
  EXPECT_LE(label->geometry().right(), f.window()->width());
  EXPECT_GT(label->height(), oneLine);
  EXPECT_EQ(f.Label1.caption(),
            std::string(30, 'x') + " " + std::string(30, 'y') + " " + std::string(30, 'z'));
}

TEST(UiControls, MultiLineTextKeepsItsCrLfLineEnds) {
  Essai f;
  f.Text1.setText(" un\r\n  deux \r\n");
  EXPECT_EQ(f.Text1.text(), " un\r\n  deux \r\n");
  EXPECT_EQ(testui::Caption(f.window(), "Text1"), " un\n  deux \n");
}

TEST(UiFormSlot, LoadsOnceBringsToFrontAndReloadsAfterClosing) {
  int made = 0;
  ui::FormSlot slot([&] {
    ++made;
    return std::make_unique<Essai>();
  });
  slot.show();
  auto* first = static_cast<Essai*>(slot.form());
  EXPECT_EQ(first->journal, (Journal{"Form_Load"}));
  first->Option1[0].setValue(true);
  slot.show();  // already open: same window, game unchanged
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(first->Option1[0].value());

  first->close();
  testui::WaitFor([&] { return slot.form() == nullptr; });
  EXPECT_EQ(slot.form(), nullptr);
  slot.show();
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(static_cast<Essai*>(slot.form())->Option1[0].value());
}

// With no window manager, nothing else gives the keyboard a window once the
// active one closes: the player would be left in silence.
TEST(UiFormSlot, ClosingTheActiveWindowGivesTheKeyboardBackToTheOneItWasOpenedFrom) {
  Essai menu;
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu.window()));
  ui::FormSlot slot([] { return std::make_unique<Essai>(); });
  slot.show();
  QWidget* game = slot.form()->window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  slot.form()->close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(menu.window()));

  // A window closed while another has the keyboard leaves it there.
  slot.show();
  game = slot.form()->window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  Essai other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.window()));
  slot.form()->close();
  EXPECT_TRUE(testui::WaitFor([&] { return other.window()->isActiveWindow(); }));
}

TEST(UiFormSlot, AWindowThatCannotLoadLeavesNothingBehind) {
  struct Cassee : Essai {
    void Form_Load() override { throw std::runtime_error("fichier introuvable"); }
  };
  ui::FormSlot slot([] { return std::make_unique<Cassee>(); });
  const int before = QApplication::topLevelWidgets().size();
  EXPECT_THROW(slot.show(), std::runtime_error);
  EXPECT_EQ(slot.form(), nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(UiKeyboard, EnterAndKeypadEnterPressTheFocusedButtonOutsideADialog) {
  Essai f;
  int clicks = 0;
  f.Command1.onClick([&] { ++clicks; });
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.setFocus(f.Command1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 2);
}

double Luminance(QColor c) {
  auto canal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highlight colour, the games' painted colours and the plain face: a
// graphical button shows each flat, and its focus mark stands out on it before
// any key is pressed.
TEST(UiLook, GraphicalFacesAreFlatAndTheFocusMarkStandsOutOnThem) {
  Essai f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.Command1.setCaption("");
  for (ui::Colour couleur :
       {ui::ActiveTitleBar, ui::Rgb(255, 128, 128), ui::Rgb(128, 255, 255), ui::Desktop}) {
    f.Command1.setBackColor(couleur);
    const QColor face = f.Command1.widget()->palette().color(QPalette::Button);
    f.window()->setFocus();
    QImage image = f.Command1.widget()->grab().toImage();
    const int w = image.width(), h = image.height();
    for (QPoint p :
         {QPoint(w / 2, h / 2), QPoint(w / 2, 5), QPoint(w / 2, h - 6), QPoint(5, h / 2)})
      EXPECT_EQ(QColor(image.pixel(p)), face) << couleur << " at " << p.x() << "," << p.y();
    f.setFocus(f.Command1);
    image = f.Command1.widget()->grab().toImage();
    EXPECT_GE(Contrast(QColor(image.pixel(w / 2, 2)), face), 3.0) << couleur;
    EXPECT_GE(Contrast(QColor(image.pixel(w / 2, h - 3)), face), 3.0) << couleur;
  }
}

// A hidden button runs nothing, whoever sends the click, and assistive
// technology is offered nothing to do on it; shown again, it works.
TEST(UiHidden, AHiddenControlRunsNoHandlerWhateverSendsIt) {
  Essai f;
  int clicks = 0;
  f.Command1.onClick([&] { ++clicks; });
  f.show();
  auto* button = Find<QPushButton>(f.window(), "Command1");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  EXPECT_FALSE(accessible->actionInterface()->actionNames().isEmpty());
  f.Command1.setVisible(false);
  button->click();
  QMetaObject::invokeMethod(button, "clicked", Q_ARG(bool, false));
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(150);  // past an animated click
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());
  EXPECT_TRUE(accessible->state().invisible);

  // A hidden option can be neither selected nor left selected.
  f.Option2[0].setValue(true);
  f.Option2[0].setVisible(false);
  EXPECT_FALSE(f.Option2[0].value());
  f.Option2[0].setValue(true);
  Find<QRadioButton>(f.window(), "Option2(0)")->toggle();
  EXPECT_FALSE(f.Option2[0].value());
  EXPECT_EQ(f.journal, (Journal{"Option2 0"}));

  f.Command1.setVisible(true);
  button->click();
  EXPECT_EQ(clicks, 1);
}

// Mouse, Space, arrow key, code, assistive technology's Toggle: each runs the
// option's Click exactly once, as a mouse click does.
TEST(UiOptionGroup, EveryWayOfSelectingAnOptionRunsClickOnce) {
  const std::vector<std::pair<const char*, std::function<void(Essai&)>>> ways = {
      {"mouse", [](Essai& f) { Click(f.window(), "Option2(1)"); }},
      {"space",
       [](Essai& f) {
         f.setFocus(f.Option2[1]);
         QTest::keyClick(f.Option2[1].widget(), Qt::Key_Space);
       }},
      {"arrow",
       [](Essai& f) {
         f.Option2[0].setValue(true);
         f.journal.clear();
         f.setFocus(f.Option2[0]);
         QTest::keyClick(f.Option2[0].widget(), Qt::Key_Down);
       }},
      {"code", [](Essai& f) { f.Option2[1].setValue(true); }},
      {"toggle", [](Essai& f) { Find<QRadioButton>(f.window(), "Option2(1)")->toggle(); }},
      {"assistive technology",
       [](Essai& f) {
         QAccessible::queryAccessibleInterface(f.Option2[1].widget())
             ->actionInterface()
             ->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const auto& [way, select] : ways) {
    Essai f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    select(f);
    // An access key clicks about 100 ms later.
    EXPECT_TRUE(testui::WaitFor([&] { return !f.journal.empty(); })) << way;
    QCoreApplication::processEvents();
    EXPECT_EQ(f.journal, (Journal{"Option2 1"})) << way;
    EXPECT_TRUE(f.Option2[1].value()) << way;
  }
}

// Digits 1 to 5 on a row, 6 to 9 half a step off below, as Chausse Trappe lays
// them out.
class Chiffres : public ui::Form {
 public:
  Chiffres() : ui::Form("chiffres", "Chiffres", 3200, 2200) {
    for (int i = 0; i < 9; ++i)
      Option1.add(ui::OptionButton(
          Frame1, ui::Indexed("Option1", i),
          {i < 5 ? 105 + 420 * i : 315 + 420 * (i - 5), i < 5 ? 210 : 525, 435, 330},
          std::to_string(i + 1)));
  }
  ui::Frame Frame0{*this, "Frame0", {105, 105, 3000, 1300}, "VOUS"};
  ui::Frame Frame1{Frame0, "Frame1", {105, 210, 2700, 1000}, "Chiffres"};
  ui::ControlArray<ui::OptionButton> Option1;
  ui::CommandButton Command1{*this, "Command1", {105, 1500, 1065, 435}, "Valider"};
};

// The arrows walk a group in its order whatever the places, skip a hidden
// member, come round at either end, and choose when the member left was
// chosen; the last member left is said again.
TEST(UiKeyboard, TheArrowsWalkAGroupInItsOrder) {
  const struct {
    int depuis;
    Qt::Key touche;
    int vers;
    bool choisi;
  } cas[] = {
      {8, Qt::Key_Right, 0, false}, {8, Qt::Key_Down, 0, false}, {4, Qt::Key_Right, 5, false},
      {5, Qt::Key_Left, 4, false},  {5, Qt::Key_Up, 4, false},   {2, Qt::Key_Down, 3, false},
      {0, Qt::Key_Left, 8, false},  {6, Qt::Key_Right, 8, true}, {8, Qt::Key_Left, 6, true},
  };
  for (const auto& c : cas) {
    Chiffres f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Option1[7].setVisible(false);
    if (c.choisi) f.Option1[c.depuis].setValue(true);
    f.setFocus(f.Option1[c.depuis]);
    QTest::keyClick(f.Option1[c.depuis].widget(), c.touche);
    EXPECT_EQ(QApplication::focusWidget(), f.Option1[c.vers].widget())
        << c.depuis + 1 << " " << static_cast<int>(c.touche);
    EXPECT_EQ(f.Option1[c.vers].value(), c.choisi) << c.depuis + 1;
  }

  Chiffres f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  for (int i = 1; i < 9; ++i) f.Option1[i].setVisible(false);
  f.setFocus(f.Option1[0]);
  const std::size_t avant = testui::ToldSoFar(f.window());
  QTest::keyClick(f.Option1[0].widget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), f.Option1[0].widget());
  EXPECT_EQ(testui::ToldSince(f.window(), avant), std::vector<std::string>{"1"});
}

// A group's name is said on entering it, not before each member the arrows
// reach: the frames around it have their names while the focus comes from
// elsewhere, and none, not even the outer frame's title, while it moves within.
TEST(UiAccessibility, AGroupIsNamedOnlyWhileTheFocusEntersIt) {
  Chiffres f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  const auto noms = [&] {
    std::vector<QString> noms;
    for (const char* cadre : {"Frame0", "Frame1"})
      noms.push_back(
          QAccessible::queryAccessibleInterface(Find(f.window(), cadre))->text(QAccessible::Name));
    return noms;
  };
  const std::vector<QString> entiers{"VOUS, groupe", "Chiffres, groupe"};
  const std::vector<QString> muets{"", ""};
  f.setFocus(f.Command1);
  f.setFocus(f.Option1[2]);
  EXPECT_EQ(noms(), entiers);
  QTest::keyClick(f.Option1[2].widget(), Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), f.Option1[3].widget());
  EXPECT_EQ(noms(), muets);
  QTest::keyClick(f.Option1[3].widget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.Command1.widget());
  QTest::keyClick(f.Command1.widget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), f.Option1[3].widget());
  EXPECT_EQ(noms(), entiers);
}

// Tab into a group goes through the member that last had the focus; once it is
// hidden the other members are the way in, from both sides.
TEST(UiKeyboard, TabReachesAGroupWhoseWayInIsHidden) {
  Essai f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.setFocus(f.Option2[1]);
  QTest::keyClick(f.Option2[1].widget(), Qt::Key_Space);
  f.Option2[1].setVisible(false);
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    bool reached = false;
    f.setFocus(f.Command1);
    for (int i = 0; i < 12 && !reached; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      reached = QApplication::focusWidget() == f.Option2[0].widget();
    }
    EXPECT_TRUE(reached) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
  }
}

TEST(UiHidden, TheFocusOfAHiddenControlGoesWhereItIsSent) {
  Essai f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
  f.Command1.setFocusAfterHiding(f.Option1[1]);
  f.setFocus(f.Command1);
  f.Command1.setVisible(false);
  EXPECT_EQ(QApplication::focusWidget(), f.Option1[1].widget());
}

// A failure escaping a handler, even from a nested one, is told once; the
// program lives on and the window keeps answering.
TEST(UiFailures, AnExceptionFromAHandlerIsToldAndTheWindowStaysUsable) {
  Essai f;
  f.show();
  int clicks = 0;
  f.Option1.onClick([&](std::int16_t) { throw std::runtime_error("Dépassement de capacité"); });
  f.Command1.onClick([&] {
    ++clicks;
    f.Option1[1].setValue(true);
    f.journal.push_back("not reached");
  });
  std::vector<std::string> told;
  const ui::ErrorReporter previous =
      ui::SetErrorReporter([&](const std::string& message) { told.push_back(message); });
  Click(f.window(), "Command1");
  Click(f.window(), "Option1(0)");
  ui::SetErrorReporter(previous);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[0].find("Dépassement de capacité"), std::string::npos);
  EXPECT_TRUE(f.journal.empty());
  EXPECT_EQ(clicks, 1);

  // Without a reporter of its own, a message box tells it and waits for no one.
  Click(f.window(), "Command1");
  auto* box = f.window()->findChild<QMessageBox*>("MessageErreur");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text().toStdString().find("Dépassement de capacité"), std::string::npos);
  box->accept();
  testui::Settle();
  f.Option2[0].setValue(true);
  EXPECT_EQ(f.journal, (Journal{"Option2 0"}));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
