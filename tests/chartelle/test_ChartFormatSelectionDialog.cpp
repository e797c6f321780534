/*
 * Drives the dialog through its check boxes, found by object name, and compares their state with
 * the set that selectedOptions() returns. The tests follow how the "All settings" box, the single
 * groups and setLineFormatOptionEnabled() act on one another. That switch leaves either the line
 * formats or the colour map available, so after it a full selection has six groups, not the seven
 * of a fresh dialog.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <Chl_ChartFormatSelectionDialog.h>

/*	The dialog choosing the groups of settings a chart style carries over. */

namespace {

using D = CHL::ChartFormatSelectionDialog;

// The ASSERT macros need a function returning void, so a missing box is reported with EXPECT and
// its name.
QCheckBox * box(D & d, const char * name) {
	QCheckBox * b = d.findChild<QCheckBox *>(name);
	EXPECT_NE(b, nullptr) << name;
	return b;
}

// The order matches the texts in the first test, which pairs both arrays by index.
const char * const OPTION_BOXES[] = {"checkBoxGeneralOptions", "checkBoxLegendOptions", "checkBoxAxisX",
	"checkBoxAxisYLeft", "checkBoxAxisYRight", "checkBoxLineFormats", "checkBoxColorMap"};

// A braced list held by auto is a std::initializer_list, so GENERAL can be passed here as well as
// a literal list. Being sets, the results compare without regard to order.
QSet<D::SettingsToTransfer> options(std::initializer_list<D::SettingsToTransfer> l) {
	return QSet<D::SettingsToTransfer>(l.begin(), l.end());
}

/*! The five groups every chart has. */
const auto GENERAL = {D::GeneralOptions, D::LegendOptions, D::AxisXOptions, D::AxisYLeftOptions, D::AxisYRightOptions};

} // namespace


TEST(ChartFormatSelectionDialog, FormAndFreshState) {
	D d;
	EXPECT_EQ(d.windowTitle(), "Select settings to apply to current chart");
	EXPECT_EQ(box(d, "checkBoxAll")->text(), "All settings");
	const char * const texts[] = {"General chart settings", "Legend settings", "x-Axis", "Left y-Axis",
		"Right y-Axis", "Line styles and formatting", "Color map and color legend settings"};
	for (int i = 0; i < 7; ++i) {
		EXPECT_EQ(box(d, OPTION_BOXES[i])->text(), texts[i]);
		EXPECT_TRUE(box(d, OPTION_BOXES[i])->isChecked()) << OPTION_BOXES[i];
	}
	EXPECT_TRUE(box(d, "checkBoxAll")->isChecked());
	EXPECT_EQ(d.selectedOptions().size(), 7);

	// Ok and Cancel close the dialog with their results
	auto * buttons = d.findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(buttons, nullptr);
	d.show();
	buttons->button(QDialogButtonBox::Ok)->click();
	EXPECT_EQ(d.result(), QDialog::Accepted);
	// Shown again because Ok has closed the dialog.
	d.show();
	buttons->button(QDialogButtonBox::Cancel)->click();
	EXPECT_EQ(d.result(), QDialog::Rejected);
}


TEST(ChartFormatSelectionDialog, LineOrColorMapGroup) {
	D d;
	d.setLineFormatOptionEnabled(true);
	EXPECT_FALSE(box(d, "checkBoxColorMap")->isEnabled());
	EXPECT_FALSE(box(d, "checkBoxColorMap")->isChecked());
	EXPECT_TRUE(box(d, "checkBoxLineFormats")->isEnabled());
	QSet<D::SettingsToTransfer> lines = options(GENERAL);
	lines.insert(D::LineFormatOptions);
	EXPECT_EQ(d.selectedOptions(), lines);
	// the switch leaves "All settings" alone
	EXPECT_TRUE(box(d, "checkBoxAll")->isChecked());

	// Switching back also checks the colour map box again, which the first call had unchecked.
	d.setLineFormatOptionEnabled(false);
	EXPECT_FALSE(box(d, "checkBoxLineFormats")->isEnabled());
	EXPECT_FALSE(box(d, "checkBoxLineFormats")->isChecked());
	EXPECT_TRUE(box(d, "checkBoxColorMap")->isChecked());
	EXPECT_TRUE(box(d, "checkBoxAll")->isChecked());

	// "All settings" with the line-format box disabled: the five groups and the colour map
	box(d, "checkBoxAll")->setChecked(false);
	EXPECT_TRUE(d.selectedOptions().isEmpty());
	// Checking "All settings" must not bring the line formats back: the set has the five general
	// groups plus the colour map, six in all.
	box(d, "checkBoxAll")->setChecked(true);
	QSet<D::SettingsToTransfer> colors = options(GENERAL);
	colors.insert(D::ColorMapOptions);
	EXPECT_EQ(d.selectedOptions(), colors);
	EXPECT_TRUE(box(d, "checkBoxAll")->isChecked());
}


TEST(ChartFormatSelectionDialog, UncheckingOneGroupUnchecksAllOnly) {
	D d;
	box(d, "checkBoxLegendOptions")->setChecked(false);
	EXPECT_FALSE(box(d, "checkBoxAll")->isChecked());
	QSet<D::SettingsToTransfer> rest = options({D::GeneralOptions, D::AxisXOptions, D::AxisYLeftOptions,
		D::AxisYRightOptions, D::LineFormatOptions, D::ColorMapOptions});
	EXPECT_EQ(d.selectedOptions(), rest);

	// checking it again does not check "All settings"
	box(d, "checkBoxLegendOptions")->setChecked(true);
	// The link works in one direction only: all seven groups are selected, yet "All settings"
	// stays unchecked.
	EXPECT_FALSE(box(d, "checkBoxAll")->isChecked());
	EXPECT_EQ(d.selectedOptions().size(), 7);

	// unchecking "All settings" clears every group, a disabled one included
	box(d, "checkBoxAll")->setChecked(true);
	d.setLineFormatOptionEnabled(true);
	// A disabled box can still be checked from code. This sets up the case where unchecking "All
	// settings" has to reach a group the user cannot click; the loop below therefore looks at the
	// boxes themselves, not just at the selected set.
	box(d, "checkBoxColorMap")->setChecked(true);
	box(d, "checkBoxAll")->setChecked(false);
	EXPECT_TRUE(d.selectedOptions().isEmpty());
	for (const char * name : OPTION_BOXES)
		EXPECT_FALSE(box(d, name)->isChecked()) << name;
}
