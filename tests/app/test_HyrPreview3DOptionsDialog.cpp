/*
 * Creates the 3D preview options dialog without a parent and checks what it shows and returns: its
 * defaults, the values set through its setters, and the colours picked through its two buttons.
 * Child widgets are looked up by object name, so these names are part of what is tested. A colour
 * button opens a modal QColorDialog, which has to be answered by a step scripted before the click.
 * Each case starts from a new dialog, so no value carries over.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrPreview3DOptionsDialog.h"

namespace {

// The helper returns a value, so it cannot use ASSERT_NE; a missing button is reported with its
// name and the test goes on.
QPushButton * button(HyrPreview3DOptionsDialog & d, const char * name) {
	QPushButton * b = d.findChild<QPushButton *>(name);
	EXPECT_NE(b, nullptr) << name;
	return b;
}

/*! Answers a colour dialog with 'color', or cancels it when 'color' is invalid. */
test::ModalScript::Step answerColor(const QColor & color) {
	// 'color' is captured by value because the step runs later, when answerColor() has long
	// returned.
	return [color](QWidget * w) {
		QColorDialog * d = qobject_cast<QColorDialog *>(w);
		// A modal widget of another class is closed as well, since the click under test would
		// otherwise wait for it.
		if (d == nullptr || !color.isValid()) {
			test::closeModal(w);
			return;
		}
		d->setCurrentColor(color);
		d->accept();
	};
}

} // namespace


TEST(HyrPreview3DOptionsDialog, FreshDialogShowsTheDefaults) {
	HyrPreview3DOptionsDialog d(nullptr);
	EXPECT_EQ(d.windowTitle(), "3D preview options");
	EXPECT_EQ(d.objectName(), "HyrPreview3DOptionsDialog");
	// The style sheet repeats the colour in hex: 1a, 26 and 4d are 26, 38 and 77.
	EXPECT_EQ(button(d, "pushButtonBackgroundColor")->styleSheet(), "background-color: #1a264d;");
	EXPECT_EQ(button(d, "pushButtonGridColor")->styleSheet(), "background-color: #8080b3;");
	EXPECT_EQ(button(d, "pushButtonGridColor")->text(), "Select...");
	EXPECT_EQ(d.backgroundColor(), QColor(26, 38, 77));
	EXPECT_EQ(d.gridColor(), QColor(128, 128, 179));
	EXPECT_DOUBLE_EQ(d.wheelZoomFactor(), 0.996);
	EXPECT_TRUE(d.autoFadeMaterials());

	const QDoubleSpinBox * spin = d.findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor");
	ASSERT_NE(spin, nullptr);
	EXPECT_EQ(spin->decimals(), 4);
	EXPECT_DOUBLE_EQ(spin->singleStep(), 0.0005);
	EXPECT_EQ(spin->text(), "0.9960");
}


TEST(HyrPreview3DOptionsDialog, ValuesAreSetAndReadBackWithTheZoomFactorClamped) {
	struct Case { double m_set; double m_expected; };
	const Case cases[] = {
		{0.5, 0.99}, {1.0, 0.9999}, {0.99, 0.99}, {0.9999, 0.9999}, {0.9975, 0.9975},
		// four decimals: the spin box rounds
		{0.99764, 0.9976}
	};
	for (const Case & c : cases) {
		// With the range 0.99 to 0.9999, 0.5 is raised to 0.99 and 1.0 is lowered to 0.9999.
		HyrPreview3DOptionsDialog d(nullptr);
		d.setWheelZoomFactor(c.m_set);
		EXPECT_DOUBLE_EQ(d.wheelZoomFactor(), c.m_expected) << c.m_set;
	}

	HyrPreview3DOptionsDialog d(nullptr);
	QDoubleSpinBox * spin = d.findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor");
	ASSERT_NE(spin, nullptr);
	d.setWheelZoomFactor(0.996);
	// One step is 0.0005, so 0.996 becomes 0.9965.
	spin->stepUp();
	EXPECT_DOUBLE_EQ(d.wheelZoomFactor(), 0.9965);

	d.setBackgroundColor(QColor(1, 2, 3));
	d.setGridColor(QColor(250, 251, 252));
	d.setAutoFadeMaterials(false);
	EXPECT_EQ(d.backgroundColor(), QColor(1, 2, 3));
	EXPECT_EQ(d.gridColor(), QColor(250, 251, 252));
	EXPECT_FALSE(d.autoFadeMaterials());
	EXPECT_EQ(button(d, "pushButtonBackgroundColor")->styleSheet(), "background-color: #010203;");
	EXPECT_EQ(button(d, "pushButtonGridColor")->styleSheet(), "background-color: #fafbfc;");
}


TEST(HyrPreview3DOptionsDialog, ColourButtonsChooseOrKeepTheirColour) {
	struct Case {
		const char *	m_button;
		QColor			m_answer;		// invalid: the colour dialog is cancelled
		const char *	m_title;
	};
	const Case cases[] = {
		{"pushButtonBackgroundColor", QColor(), "Select background color"},
		{"pushButtonBackgroundColor", QColor(10, 200, 30), "Select background color"},
		{"pushButtonGridColor", QColor(), "Select grid color"},
		{"pushButtonGridColor", QColor(255, 0, 128), "Select grid color"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_button) + (c.m_answer.isValid() ? " chosen" : " cancelled"));
		HyrPreview3DOptionsDialog d(nullptr);
		const QColor background(1, 2, 3);
		const QColor grid(4, 5, 6);
		d.setBackgroundColor(background);
		d.setGridColor(grid);
		test::ModalScript dialogs({ answerColor(c.m_answer) });
		button(d, c.m_button)->click();
		// ASSERT, because the next lines index m_seen[0].
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_className, "QColorDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, c.m_title);

		const bool isBackground = std::string(c.m_button) == "pushButtonBackgroundColor";
		// The chosen colour may reach the clicked button's value alone; on cancel, both keep the
		// colours set above.
		const QColor expectedBackground = isBackground && c.m_answer.isValid() ? c.m_answer : background;
		const QColor expectedGrid = !isBackground && c.m_answer.isValid() ? c.m_answer : grid;
		EXPECT_EQ(d.backgroundColor(), expectedBackground);
		EXPECT_EQ(d.gridColor(), expectedGrid);
		EXPECT_EQ(button(d, "pushButtonBackgroundColor")->styleSheet(), "background-color: " + expectedBackground.name() + ";");
		EXPECT_EQ(button(d, "pushButtonGridColor")->styleSheet(), "background-color: " + expectedGrid.name() + ";");
	}
}
