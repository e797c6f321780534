/*
 * Checks a message dialog in two ways: directly on a constructed object, and through the static
 * showMessage, where a scripted step has to act on the dialog while it is open. The step copies
 * what the dialog shows into a Shown record and then presses OK, so the expectations run on the
 * copy after showMessage has returned.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrMaterialEditCheckMessage.h"

namespace {

/*! What the dialog showed while it was open. */
struct Shown {
	QSize	m_size;
	QString	m_title;
	QString	m_caption;
	QString	m_plainText;
	// The defaults differ from the expected bold and 12 points, so a step that never ran makes the
	// expectations fail.
	bool	m_captionBold = false;
	int		m_captionPointSize = 0;
};

/*! Records the open dialog and closes it with OK. */
test::ModalScript::Step record(Shown & shown) {
	// The record is captured by reference and filled after this function has returned, so it must
	// outlive the script; the tests declare it first.
	return [&shown](QWidget * w) {
		shown.m_size = w->size();
		shown.m_title = w->windowTitle();
		QLabel * caption = w->findChild<QLabel *>("labelCaption");
		shown.m_caption = caption->text();
		shown.m_captionBold = caption->font().bold();
		shown.m_captionPointSize = caption->font().pointSize();
		shown.m_plainText = w->findChild<QTextEdit *>("textEdit")->toPlainText();
		// Comes last because the click closes the dialog, and the values above are those of the
		// open one.
		w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	};
}

} // namespace


TEST(HyrMaterialEditCheckMessage, FormAndCaption) {
	HyrMaterialEditCheckMessage dlg(nullptr);
	EXPECT_EQ(dlg.windowTitle().toStdString(), "Material check");
	EXPECT_EQ(dlg.size(), QSize(400, 300));
	QLabel * caption = dlg.findChild<QLabel *>("labelCaption");
	ASSERT_NE(caption, nullptr);
	EXPECT_EQ(caption->text().toStdString(), "Material check");
	dlg.setCaption("Moisture storage");
	EXPECT_EQ(caption->text().toStdString(), "Moisture storage");
}


TEST(HyrMaterialEditCheckMessage, ShowMessageSizesByTheParent) {
	// without parent the form's size
	Shown alone;
	test::ModalScript script({ record(alone) });
	HyrMaterialEditCheckMessage::showMessage(nullptr, "Caption", "plain text", false);
	EXPECT_EQ(script.count(), 1);
	EXPECT_EQ(alone.m_size, QSize(400, 300));
	EXPECT_EQ(alone.m_caption.toStdString(), "Caption");
	EXPECT_TRUE(alone.m_captionBold);
	EXPECT_EQ(alone.m_captionPointSize, 12);
	EXPECT_EQ(alone.m_plainText.toStdString(), "plain text");

	// 70 % of 1000 x 701: 700 x 490.7, rounded
	QWidget parent;
	// Truncating 490.7 would give 490, so this height tells rounding from truncation.
	parent.resize(1000, 701);
	Shown sized;
	script.add(record(sized));
	HyrMaterialEditCheckMessage::showMessage(&parent, "Caption", "x", false);
	EXPECT_EQ(sized.m_size, QSize(700, 491));
}


TEST(HyrMaterialEditCheckMessage, TextAsHtmlOrAsTheTextAreaDetects) {
	struct Case {
		const char *	m_text;
		bool			m_html;
		const char *	m_plain;
	};
	// The first two rows differ only in the flag; text inserted as plain would keep its tags in
	// the result.
	const Case cases[] = {
		{ "<b>bold</b> text", true, "bold text" },
		// markup is recognised without the html flag as well
		{ "<b>bold</b> text", false, "bold text" },
		{ "no markup: 3 > 2 & 1", false, "no markup: 3 > 2 & 1" }
	};
	for (const Case & c : cases) {
		Shown shown;
		test::ModalScript script({ record(shown) });
		HyrMaterialEditCheckMessage::showMessage(nullptr, "Caption", c.m_text, c.m_html);
		EXPECT_EQ(shown.m_plainText.toStdString(), c.m_plain) << c.m_text << " html " << c.m_html;
	}
}
