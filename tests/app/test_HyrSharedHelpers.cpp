/*
 * Checks widget helpers against hand-worked values: colours, an integer validator, the transfer of
 * widget input into flags and parameters, table row heights and the scaling of a map label. Most
 * tests run a small table of cases and put the failing case into the failure message. Fonts,
 * pixmaps and widgets need a running QApplication, which the tests here do not create. Two pieces
 * of process-wide state are changed, the application font and the registered resources, and the
 * test that changes one also puts it back for those that follow.
 */
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIntValidator>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Flag.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrColors.h"
#include "HyrInputUtils.h"
#include "HyrIntValidator.h"
#include "HyrScaledWorldMapPixmap.h"
#include "HyrTableViewRowHeight.h"

// the program's resources, unregistered and registered again by one test
int qCleanupResources_Hygrion6();
// Qt's resource compiler generates both functions in the global namespace, so a declaration inside
// a namespace would not link.
int qInitResources_Hygrion6();

TEST(HyrColors, TheNineQuantityColours) {
	const std::pair<QColor, const char *> cases[] = {
		{ HyrColors::Heat, "#e00000" }, { HyrColors::Vapor, "#5e8deb" }, { HyrColors::Water, "#0000d5" },
		{ HyrColors::Air, "#aecccc" }, { HyrColors::Yellow, "#ffee00" }, { HyrColors::Purple, "#8c0098" },
		{ HyrColors::Green, "#3bd700" }, { HyrColors::VOC, "#442222" }, { HyrColors::Salt, "#aaaaaa" } };
	for (const auto & c : cases) {
		EXPECT_TRUE(c.first.isValid()) << c.second;
		// name() gives only #rrggbb, so a translucent colour would pass the comparison below; the
		// alpha is therefore checked separately.
		EXPECT_EQ(c.first.alpha(), 255) << c.second;
		EXPECT_EQ(c.first.name(), c.second);
	}
	EXPECT_EQ(HyrColors::Heat, QColor(224, 0, 0));
}


TEST(HyrIntValidator, BlankInputWhenAllowed) {
	struct Case { const char * m_input; };
	const Case cases[] = { { "   " }, { "" }, { " \t" }, { "12" }, { " 12 " }, { "abc" }, { "150" }, { "-" }, { "1 2" } };
	for (bool allowed : { true, false }) {
		HyrIntValidator v;
		v.setRange(0, 100);
		v.setEmptyAllowed(allowed);
		QIntValidator reference;
		reference.setRange(0, 100);
		for (const Case & c : cases) {
			QString input = c.m_input;
			// validate() takes text and cursor position by non-const reference and may change
			// them, so each validator gets its own copies.
			QString referenceInput = c.m_input;
			int pos = 0;
			int referencePos = 0;
			// Only blank input with the permission set departs from QIntValidator: "   " is
			// Acceptable when allowed and gets the reference's answer otherwise, while "150" gets
			// the reference's answer in both rounds.
			const QValidator::State expected = allowed && input.trimmed().isEmpty()
				? QValidator::Acceptable : reference.validate(referenceInput, referencePos);
			EXPECT_EQ(v.validate(input, pos), expected) << "'" << c.m_input << "' allowed " << allowed;
		}
	}
	// a fresh validator allows blanks; QIntValidator itself does not call three blanks acceptable
	HyrIntValidator fresh;
	QString blanks = "   ";
	int pos = 0;
	EXPECT_EQ(fresh.validate(blanks, pos), QValidator::Acceptable);
	QIntValidator plain;
	EXPECT_NE(plain.validate(blanks, pos), QValidator::Acceptable);
}


TEST(HyrInputUtils, FlagFromCheckBox) {
	// category "Init::flag_t": index 1 has the keyword "UseBouyancyLiquid"
	struct Case {
		bool		m_checked;
		bool		m_default;
		const char *m_priorName;
		bool		m_priorState;
		const char *m_name;
		bool		m_state;
	};
	// A box equal to its default leaves an empty name and false, whatever was stored. A box that
	// differs stores the keyword with the box's own state, so unchecked against a default of true
	// gives a named flag that is off. The last row shows that a foreign name is overwritten.
	const Case cases[] = {
		{ true, true, "UseBouyancyLiquid", true, "", false },		// default state clears a named flag
		{ false, false, "UseBouyancyLiquid", true, "", false },
		{ false, true, "", false, "UseBouyancyLiquid", false },	// differs from default: stored with keyword
		{ true, false, "", false, "UseBouyancyLiquid", true },
		{ false, true, "Other", true, "UseBouyancyLiquid", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("checked ") + (c.m_checked ? "1" : "0") + " default " + (c.m_default ? "1" : "0"));
		// The flag under test sits between two neighbours with different names and states, so a
		// write to the wrong index shows up.
		KOR::Flag flags[3];
		flags[0].m_name = "Untouched0";
		flags[2].m_name = "Untouched2";
		flags[2].m_state = true;
		flags[1].m_name = c.m_priorName;
		flags[1].m_state = c.m_priorState;
		QCheckBox box;
		box.setChecked(c.m_checked);
		HyrInputUtils::flagFromCheckBox(&box, "Init::flag_t", 1, flags, c.m_default);
		EXPECT_EQ(flags[1].m_name, c.m_name);
		EXPECT_EQ(flags[1].m_state, c.m_state);
		EXPECT_EQ(flags[0].m_name, "Untouched0");
		EXPECT_FALSE(flags[0].m_state);
		EXPECT_EQ(flags[2].m_name, "Untouched2");
		EXPECT_TRUE(flags[2].m_state);
	}
}


TEST(HyrInputUtils, ParameterFromLineEdit) {
	QtVela::ValidatingLineEdit edit;
	edit.setText("20");
	ASSERT_TRUE(edit.isValid());
	ASSERT_EQ(edit.value(), 20);
	KOR::Parameter params[2];
	params[1].set("Kept", 1.5, KOR::Unit("m"));
	// 20 C = 293.15 K
	HyrInputUtils::parameterFromLineEdit(&edit, "Init::defaultInitialCondition_t", 0, params, "C");
	EXPECT_EQ(params[0].name, "DefaultTemperature");
	EXPECT_DOUBLE_EQ(params[0].value, 293.15);
	EXPECT_EQ(params[0].IO_unit.name(), "C");
	EXPECT_EQ(params[1].name, "Kept");

	// errors leave the element as it was
	const KOR::Parameter before = params[0];
	// 35 C would be 308.15 K, unlike the stored 293.15 K, so a value written before the exception
	// would be noticed.
	edit.setText("35");
	ASSERT_TRUE(edit.isValid());
	struct Case { const char * m_category; int m_index; const char * m_unit; };
	const Case errors[] = {
		{ "Init::defaultInitialCondition_t", 0, "Celsius-ish" },	// unknown unit
		{ "Init::noSuchCategory_t", 0, "C" },
		{ "Init::defaultInitialCondition_t", 17, "C" },			// no keyword for the index
	};
	for (const Case & c : errors) {
		SCOPED_TRACE(std::string(c.m_category) + " " + std::to_string(c.m_index) + " " + c.m_unit);
		// For the index without keyword the known parameter is placed at 0 and element 17 stays
		// empty; both are checked after the throw.
		const int index = c.m_index == 17 ? 0 : c.m_index;
		// 18 elements keep index 17 inside the array, so the exception has to come from the
		// missing keyword and not from the array's size.
		KOR::Parameter target[18];
		target[index] = before;
		EXPECT_THROW(HyrInputUtils::parameterFromLineEdit(&edit, c.m_category, c.m_index, target, c.m_unit),
					 KOR::Exception);
		EXPECT_EQ(target[index].name, before.name);
		EXPECT_DOUBLE_EQ(target[index].value, before.value);
		EXPECT_EQ(target[17].name, "");
	}
}


TEST(HyrTableViewRowHeight, LineSpacingPlusMargin) {
	// l + max(int(0.2 l), 3), the margin doubled with the flag: by hand
	struct Case { int m_lineSpacing; int m_rows; int m_rowsDoubled; };
	// For 14, int(2.8) = 2 is raised to 3, giving 17 and 20. For 31, int(6.2) = 6 exceeds the
	// minimum, giving 37 and 43.
	const Case cases[] = { { 14, 17, 20 }, { 17, 20, 23 }, { 20, 24, 28 }, { 31, 37, 43 } };
	const QFont original = QApplication::font();
	int tested = 0;
	for (const Case & c : cases) {
		// a pixel size of the application font with this line spacing
		QFont font = original;
		bool found = false;
		// The loop stops before another size is set, so the font keeps the size that matched.
		for (int px = 4; px < 60 && !found; ++px) {
			font.setPixelSize(px);
			found = QFontMetrics(font).lineSpacing() == c.m_lineSpacing;
		}
		// Line spacing depends on the installed font and can skip a value, so such a case is left
		// out here and counted at the end.
		if (!found)
			continue;
		++tested;
		// Set before the table is constructed, so that the table starts out with this font.
		QApplication::setFont(font);
		QTableWidget table(3, 2);
		setTableViewRowHeight(&table, false);
		EXPECT_EQ(table.verticalHeader()->defaultSectionSize(), c.m_rows) << "line spacing " << c.m_lineSpacing;
		setTableViewRowHeight(&table, true);
		EXPECT_EQ(table.verticalHeader()->defaultSectionSize(), c.m_rowsDoubled) << "line spacing " << c.m_lineSpacing;
	}
	QApplication::setFont(original);
	// Without this check the test would pass even if every case had been skipped.
	EXPECT_GE(tested, 2) << "the installed fonts give too few of the line spacings";
}


TEST(HyrScaledWorldMapPixmap, HeightForWidthAndScaling) {
	HyrScaledWorldMapPixmap label;
	ASSERT_FALSE(label.pixmap().isNull());
	EXPECT_EQ(label.heightForWidth(250), 125);
	EXPECT_EQ(label.heightForWidth(500), 250);
	EXPECT_EQ(label.heightForWidth(333), 166);	// 166.5 truncated
	// resize events reach a shown label
	label.show();
	// The map is twice as wide as high, so the width limits it here: 300 wide gives 150 high.
	label.resize(300, 300);
	EXPECT_EQ(label.sizeHint(), QSize(300, 150));
	EXPECT_EQ(label.pixmap().size(), QSize(300, 150));
	// Now the height limits: 20 high allows 40 wide, although the label has room for 100.
	label.resize(100, 20);
	EXPECT_EQ(label.pixmap().size(), QSize(40, 20));
	// back to a large size: scaled from the unscaled map again
	label.resize(400, 400);
	EXPECT_EQ(label.pixmap().size(), QSize(400, 200));
	EXPECT_EQ(label.scaledPixmap().size(), QSize(400, 200));
}


TEST(HyrScaledWorldMapPixmap, WithoutMapTheLabelsHeight) {
	// The resources are missing only while the label is constructed. That it stays without a map
	// after they are registered again shows that the map is fetched in the constructor.
	qCleanupResources_Hygrion6();
	HyrScaledWorldMapPixmap label;
	qInitResources_Hygrion6();
	EXPECT_TRUE(label.pixmap().isNull());
	label.resize(320, 77);
	// Without a map the width passed in has no influence: the answer is the label's current
	// height, 77, not 125.
	EXPECT_EQ(label.heightForWidth(250), 77);
	EXPECT_EQ(label.sizeHint(), QSize(320, 77));
	EXPECT_TRUE(label.scaledPixmap().isNull());
	// the map of a label made now is there again
	HyrScaledWorldMapPixmap other;
	EXPECT_EQ(other.heightForWidth(250), 125);
}
