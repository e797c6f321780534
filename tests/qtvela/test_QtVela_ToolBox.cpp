#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_ClickableLabel.h>
#include <QtVela_ToolBox.h>
#include <QtVela_TooltipLabel.h>

#include "QtTestPrinters.h"

namespace {

/*! A content widget with a layout and a line of text. */
QWidget * content(const QString & text) {
	QWidget * w = new QWidget;
	QVBoxLayout * lay = new QVBoxLayout(w);
	lay->addWidget(new QLabel(text, w));
	return w;
}

/*! The clickable labels of page 'index' in header order (arrow, icon when there is one, title). */
QList<QtVela::ClickableLabel *> headerLabels(const QtVela::ToolBox & box, unsigned int index) {
	QList<QtVela::ClickableLabel *> labels;
	QFrame * header = box.findChild<QFrame *>(QString("vFrame%1").arg(index))->findChild<QFrame *>("Header");
	for (int i = 0; i < header->layout()->count(); ++i) {
		auto * label = qobject_cast<QtVela::ClickableLabel *>(header->layout()->itemAt(i)->widget());
		if (label != nullptr)
			labels.append(label);
	}
	return labels;
}

QtVela::ClickableLabel * titleLabel(const QtVela::ToolBox & box, unsigned int index) {
	return headerLabels(box, index).last();
}

/*! Whether the content of the page is open (not hidden within the tool box). */
bool isOpen(const QtVela::ToolBox & box, unsigned int index) {
	return box.widget(index)->isVisibleTo(&box);
}

QCheckBox * checkBox(const QtVela::ToolBox & box, unsigned int index) {
	return box.findChild<QFrame *>(QString("vFrame%1").arg(index))->findChild<QCheckBox *>();
}

QFrame * stripe(const QtVela::ToolBox & box, unsigned int index) {
	return box.findChild<QFrame *>(QString("ColorStripe%1").arg(index));
}

QtVela::TooltipLabel * infoLabel(const QtVela::ToolBox & box, unsigned int index) {
	return box.findChild<QFrame *>(QString("vFrame%1").arg(index))->findChild<QtVela::TooltipLabel *>();
}

/*! The stretch factor of the page frame in the tool box's layout. */
int stretch(const QtVela::ToolBox & box, unsigned int index) {
	QBoxLayout * lay = static_cast<QBoxLayout *>(box.layout());
	return lay->stretch(lay->indexOf(box.findChild<QFrame *>(QString("vFrame%1").arg(index))));
}

/*! Sets the application palette's window colour while it lives. */
class WindowColor {
public:
	explicit WindowColor(const QColor & c) : m_saved(QApplication::palette()) {
		QPalette pal = m_saved;
		pal.setColor(QPalette::Window, c);
		pal.setColor(QPalette::Shadow, QColor("#202020"));
		QApplication::setPalette(pal);
	}
	~WindowColor() { QApplication::setPalette(m_saved); }
private:
	QPalette m_saved;
};

} // namespace


TEST(QtVelaToolBox, AddingPagesOpensTheFirst) {
	QtVela::ToolBox box;
	EXPECT_EQ(box.currentIndex(), 0xFFFFFFFFu);
	QSignalSpy changed(&box, &QtVela::ToolBox::indexChanged);

	QWidget * first = content("first");
	box.addPage("Materials", first);
	EXPECT_EQ(box.widget(0), first);
	EXPECT_EQ(box.currentIndex(), 0u);
	box.addPage("Climate", content("second"));
	EXPECT_EQ(box.count(), 2u);
	EXPECT_EQ(box.currentIndex(), 0u);
	EXPECT_TRUE(isOpen(box, 0));
	EXPECT_FALSE(isOpen(box, 1));
	EXPECT_TRUE(titleLabel(box, 0)->isActive());
	EXPECT_FALSE(titleLabel(box, 1)->isActive());
	EXPECT_EQ(titleLabel(box, 1)->text(), "Climate");
	EXPECT_EQ(titleLabel(box, 1)->font().pointSize(), 10);
	EXPECT_EQ(stretch(box, 0), 1);
	EXPECT_EQ(stretch(box, 1), 0);

	// the caller's layout gets the page's margins
	EXPECT_EQ(first->layout()->contentsMargins(), QMargins(9, 2, 9, 9));
	// frame names and stripe size
	EXPECT_NE(box.findChild<QFrame *>("vFrame0"), nullptr);
	EXPECT_NE(box.findChild<QFrame *>("vFrame1"), nullptr);
	ASSERT_NE(stripe(box, 1), nullptr);
	EXPECT_EQ(stripe(box, 1)->size(), QSize(4, 16));

	box.addPage("Outputs", content("third"));
	box.setCurrentIndex(2);
	EXPECT_TRUE(isOpen(box, 2));
	EXPECT_FALSE(isOpen(box, 0));
	changed.clear();
	// a new page makes page 0 current again, whichever page was current
	box.addPage("Assessment", content("fourth"));
	EXPECT_EQ(box.currentIndex(), 0u);
	ASSERT_EQ(changed.size(), 1);
	EXPECT_EQ(changed.at(0).at(0).toUInt(), 0u);
	EXPECT_TRUE(isOpen(box, 0));
	for (unsigned int i = 1; i < 4; ++i)
		EXPECT_FALSE(isOpen(box, i)) << i;

	// setCurrentIndex emits also when the index stays
	changed.clear();
	box.setCurrentIndex(0);
	EXPECT_EQ(changed.size(), 1);

	box.setPageVisibility(3, false);
	EXPECT_FALSE(box.findChild<QFrame *>("vFrame3")->isVisibleTo(&box));
	box.setPageVisibility(3, true);
	EXPECT_TRUE(box.findChild<QFrame *>("vFrame3")->isVisibleTo(&box));
}


TEST(QtVelaToolBox, HeaderClicksFoldAndSwitch) {
	QtVela::ToolBox box;
	box.addPage("Materials", content("first"));
	QIcon icon(":/gfx/tooltiplabel_info_light.png");
	box.addPage("Climate", content("second"), &icon);
	box.addPage("Outputs", content("third"));
	box.resize(300, 400);
	box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
	QSignalSpy changed(&box, &QtVela::ToolBox::indexChanged);

	// the open page's free height goes to its content: the header keeps its own height
	QApplication::processEvents();
	const QFrame * header0 = box.findChild<QFrame *>("vFrame0")->findChild<QFrame *>("Header");
	EXPECT_EQ(header0->height(), header0->sizeHint().height());
	EXPECT_GT(box.widget(0)->height(), 200);

	// a page with icon has three clickable labels: arrow, icon, title
	const QList<QtVela::ClickableLabel *> labels1 = headerLabels(box, 1);
	ASSERT_EQ(labels1.size(), 3);
	const QList<QtVela::ClickableLabel *> labels0 = headerLabels(box, 0);
	ASSERT_EQ(labels0.size(), 2);
	const qint64 closedArrow = labels1[0]->pixmap().cacheKey();
	EXPECT_FALSE(labels1[0]->pixmap().isNull());
	EXPECT_EQ(labels1[0]->pixmap().deviceIndependentSize(), QSizeF(16, 16));
	EXPECT_FALSE(labels1[1]->pixmap().isNull());

	// each header label of the current page folds it in, the next click unfolds it
	for (QtVela::ClickableLabel * label : labels0) {
		changed.clear();
		QTest::mouseClick(label, Qt::LeftButton);
		EXPECT_FALSE(isOpen(box, 0));
		EXPECT_EQ(box.currentIndex(), 0u);
		EXPECT_TRUE(titleLabel(box, 0)->isActive());
		EXPECT_EQ(stretch(box, 0), 0);
		EXPECT_EQ(changed.size(), 0);
		QTest::mouseClick(label, Qt::LeftButton);
		EXPECT_TRUE(isOpen(box, 0));
		EXPECT_EQ(stretch(box, 0), 1);
		ASSERT_EQ(changed.size(), 1);
		EXPECT_EQ(changed.at(0).at(0).toUInt(), 0u);
	}

	// the arrow, icon or title of another page opens it and closes the others
	for (int i : {1, 2, 0}) {
		box.setCurrentIndex(0);
		changed.clear();
		QTest::mouseClick(labels1[i], Qt::LeftButton);
		EXPECT_EQ(box.currentIndex(), 1u);
		EXPECT_TRUE(isOpen(box, 1));
		EXPECT_FALSE(isOpen(box, 0));
		EXPECT_FALSE(isOpen(box, 2));
		EXPECT_TRUE(titleLabel(box, 1)->isActive());
		EXPECT_FALSE(titleLabel(box, 0)->isActive());
		EXPECT_NE(labels1[0]->pixmap().cacheKey(), closedArrow);
		ASSERT_EQ(changed.size(), 1);
		EXPECT_EQ(changed.at(0).at(0).toUInt(), 1u);
	}

	// folded in, the headers move to the top: the page frames end well above the bottom
	QTest::mouseClick(labels1[2], Qt::LeftButton);
	QApplication::processEvents();
	EXPECT_LT(box.findChild<QFrame *>("vFrame2")->geometry().bottom(), 200);
	// a right click does nothing
	changed.clear();
	QTest::mouseClick(titleLabel(box, 2), Qt::RightButton);
	EXPECT_EQ(box.currentIndex(), 1u);
	EXPECT_EQ(changed.size(), 0);
}


TEST(QtVelaToolBox, CheckablePages) {
	QtVela::ToolBox box;
	box.addPage("Materials", content("first"));
	box.addPage("Moisture sources", content("second"));
	QSignalSpy checked(&box, &QtVela::ToolBox::pageCheckedChanged);
	EXPECT_FALSE(checkBox(box, 1)->isVisibleTo(&box));

	box.setPageCheckable(1, true, "Use moisture sources");
	EXPECT_TRUE(checkBox(box, 1)->isVisibleTo(&box));
	EXPECT_FALSE(checkBox(box, 1)->isChecked());
	EXPECT_EQ(checkBox(box, 1)->toolTip(), "Use moisture sources");
	EXPECT_FALSE(box.widget(1)->isEnabled());
	EXPECT_TRUE(box.widget(0)->isEnabled());
	EXPECT_EQ(checked.size(), 0);

	box.setPageChecked(1, true);
	EXPECT_TRUE(box.isPageChecked(1));
	EXPECT_TRUE(box.widget(1)->isEnabled());
	ASSERT_EQ(checked.size(), 1);
	EXPECT_EQ(checked.at(0).at(0).toUInt(), 1u);
	EXPECT_TRUE(checked.at(0).at(1).toBool());
	// no change, no signal
	box.setPageChecked(1, true);
	EXPECT_EQ(checked.size(), 1);

	// the user's click on the box
	checkBox(box, 1)->click();
	EXPECT_FALSE(box.widget(1)->isEnabled());
	ASSERT_EQ(checked.size(), 2);
	EXPECT_FALSE(checked.at(1).at(1).toBool());

	// not checkable: the content is enabled whatever the box
	box.setPageCheckable(1, false, QString());
	EXPECT_FALSE(checkBox(box, 1)->isVisibleTo(&box));
	EXPECT_FALSE(box.isPageChecked(1));
	EXPECT_TRUE(box.widget(1)->isEnabled());
	// checkable again while checked: enabled
	box.setPageChecked(1, true);
	box.setPageCheckable(1, true, QString());
	EXPECT_TRUE(box.widget(1)->isEnabled());
}


TEST(QtVelaToolBox, ColourStripeAndInformationIcon) {
	QtVela::ToolBox box;
	box.addPage("Materials", content("first"));
	box.addPage("Climate", content("second"));
	QFrame * s = stripe(box, 1);
	EXPECT_FALSE(s->isVisibleTo(&box));

	box.setPageColor(1, QColor(0x12, 0xab, 0xef));
	EXPECT_TRUE(s->isVisibleTo(&box));
	EXPECT_EQ(s->size(), QSize(4, 16));
	EXPECT_EQ(s->styleSheet(), "QFrame#ColorStripe1 { background-color: #12abef; border-radius: 2px; }");
	box.setPageColor(1, QColor());
	EXPECT_FALSE(s->isVisibleTo(&box));
	EXPECT_EQ(s->styleSheet(), "");

	// the stripe shows in its colour in a real window
	box.setPageColor(1, QColor(255, 0, 0));
	box.resize(300, 300);
	box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
	const QImage img = s->grab().toImage();
	EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(255, 0, 0));

	QtVela::TooltipLabel * info = infoLabel(box, 1);
	ASSERT_NE(info, nullptr);
	EXPECT_FALSE(info->isVisibleTo(&box));
	box.setPageToolTip(1, "Outdoor climate of the <b>exterior</b> surface");
	EXPECT_TRUE(info->isVisibleTo(&box));
	EXPECT_EQ(info->tooltipText(), "Outdoor climate of the <b>exterior</b> surface");
	// an empty label text with a tool tip: the icon alone
	EXPECT_EQ(info->text(), info->decoratedText(QString()));
	box.setPageToolTip(1, QString());
	EXPECT_FALSE(info->isVisibleTo(&box));
	EXPECT_EQ(info->tooltipText(), "");
}


TEST(QtVelaToolBox, BackgroundFromThePalette) {
	// window + 14 per channel, 255 at most; the page and the header frame get the same colour
	struct Case { QColor window; const char * background; };
	const Case cases[] = {
		{QColor(240, 240, 240), "#fefefe"},
		{QColor(250, 250, 250), "#ffffff"},
		{QColor(100, 241, 250), "#72ffff"},
		{QColor(0, 0, 0), "#0e0e0e"},
	};
	for (const Case & c : cases) {
		WindowColor window(c.window);
		QtVela::ToolBox box;
		box.addPage("Materials", content("first"));
		box.addPage("Climate", content("second"));
		EXPECT_EQ(QtVela::ToolBox::pageBackgroundColor(c.window).name(), c.background);
		for (unsigned int i = 0; i < 2; ++i) {
			QFrame * page = box.findChild<QFrame *>(QString("vFrame%1").arg(i));
			EXPECT_EQ(page->styleSheet(), QString("QFrame#vFrame%1 {border-radius: 5px; background-color: %2; "
												  "border: 0px solid #202020}").arg(i).arg(c.background));
			EXPECT_EQ(page->findChild<QFrame *>("Header")->styleSheet(),
					  QString("QFrame#Header {border-radius: 5px; background-color: %1; border: 0px solid #202020}")
					  .arg(c.background));
		}
	}
}


using QtVelaToolBoxDeathTest = ::testing::Test;

TEST_F(QtVelaToolBoxDeathTest, InvalidPagesAndContent) {
	QtVela::ToolBox box;
	box.addPage("Materials", content("first"));
	box.addPage("Climate", content("second"));
	EXPECT_DEATH(box.setCurrentIndex(2), "ASSERT: \"index < m_pages.size\\(\\)\"");
	EXPECT_DEATH(box.setPageChecked(7, true), "ASSERT: \"index < m_pages.size\\(\\)\"");
	EXPECT_DEATH(box.setPageVisibility(2, false), "ASSERT: \"idx < \\(int\\)m_pages.size\\(\\)\"");
	EXPECT_DEATH(box.addPage("Outputs", nullptr), "ASSERT: \"widget != nullptr\"");
}
