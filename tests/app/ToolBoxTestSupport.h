#ifndef ToolBoxTestSupportH
#define ToolBoxTestSupportH

#include <QAbstractButton>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

namespace test {

/*! Opens the tool box's item by a mouse click on its button, as the user does; a test failure
	when the item has no button.
*/
inline void openToolBoxItem(QToolBox * toolBox, int index) {
	for (QAbstractButton * b : toolBox->findChildren<QAbstractButton *>("qt_toolbox_toolboxbutton")) {
		if (b->text() == toolBox->itemText(index)) {
			QTest::mouseClick(b, Qt::LeftButton);
			EXPECT_EQ(toolBox->currentIndex(), index) << toolBox->itemText(index).toStdString();
			return;
		}
	}
	ADD_FAILURE() << "no button of the tool box's item " << index;
}

} // namespace test

#endif // ToolBoxTestSupportH
