#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "HyrVarnakConstructionSelectionDialog.h"
#include "HyrVarnakProjectData.h"

namespace {

HyrVarnakRoomConstruction roomConstruction(std::uint32_t constructionId, int type, double orientation, double inclination,
										   double opaqueArea, double windowArea, std::uint32_t windowId)
{
	HyrVarnakRoomConstruction rc;
	rc.constructionId = constructionId;
	rc.type = type;
	rc.orientation = orientation;
	rc.inclination = inclination;
	rc.opaqueArea = opaqueArea;
	rc.windowArea = windowArea;
	rc.windowId = windowId;
	return rc;
}

/*! Three room constructions: a brick wall with a window, one of a type without name, and one of
	a type that the embedded database lacks.
*/
HyrVarnakProjectData threeConstructions() {
	HyrVarnakProjectData data;
	HyrVarnakConstructionType brickWall;
	brickWall.id = 12;
	brickWall.name = "Brick wall";
	data.constructionTypes[12] = brickWall;
	HyrVarnakConstructionType unnamed;
	unnamed.id = 20;
	data.constructionTypes[20] = unnamed;
	data.roomConstructions = {
		roomConstruction(12, 0, 180, 90, 10.5, 2.25, 3),
		roomConstruction(20, 1, 0, 0, 16, 0, 0),
		roomConstruction(5, 2, 22.26, -30, 0.004, 0, 1),
	};
	return data;
}

class HyrVarnakConstructionSelectionDialogTest : public ::testing::Test {
protected:
	HyrVarnakConstructionSelectionDialogTest() : m_dlg(nullptr) {}

	QTableWidget * table() { return m_dlg.findChild<QTableWidget *>(); }
	QPushButton * ok() { return m_dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok); }
	/*! The centre of a cell in the table's viewport. */
	QPoint cellCentre(int row, int column) {
		return table()->visualRect(table()->model()->index(row, column)).center();
	}
	/*! The texts of one row. */
	QStringList rowTexts(int row) {
		QStringList texts;
		for (int column = 0; column < table()->columnCount(); ++column)
			texts << table()->item(row, column)->text();
		return texts;
	}

	HyrVarnakConstructionSelectionDialog	m_dlg;
};

} // namespace


TEST_F(HyrVarnakConstructionSelectionDialogTest, ListsTheRoomConstructionsInFileOrder) {
	EXPECT_EQ(m_dlg.windowTitle(), "Select Varnak construction");
	EXPECT_EQ(m_dlg.size(), QSize(780, 360));
	EXPECT_EQ(m_dlg.findChild<QLabel *>()->text(), "Varnak projects can contain multiple constructions. Please select "
				  "the construction that should be imported into Hygrion.");
	// nothing to choose before the data come
	EXPECT_FALSE(ok()->isEnabled());
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), -1);

	m_dlg.setConstructions(threeConstructions());
	QTableWidget * t = table();
	ASSERT_EQ(t->rowCount(), 3);
	ASSERT_EQ(t->columnCount(), 6);
	QStringList headers;
	for (int column = 0; column < 6; ++column)
		headers << t->horizontalHeaderItem(column)->text();
	EXPECT_EQ(headers, QStringList({ "Construction", "Usage", "Area", "Orientation", "Inclination", "Window" }));
	// 10.5 + 2.25 = 12.75 m2
	EXPECT_EQ(rowTexts(0), QStringList({ "Brick wall [12]", "Outside", "12.75 m2", "180.0 deg", "90.0 deg", "yes" }));
	EXPECT_EQ(rowTexts(1), QStringList({ "Construction 20", "Inside", "16.00 m2", "0.0 deg", "0.0 deg", "no" }));
	EXPECT_EQ(rowTexts(2), QStringList({ "Unknown construction type (5)", "Fixed temperature", "0.00 m2", "22.3 deg",
										 "-30.0 deg", "yes" }));
	for (int row = 0; row < 3; ++row)
		EXPECT_EQ(t->item(row, 0)->data(Qt::UserRole).toInt(), row);

	EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
	EXPECT_EQ(t->selectionMode(), QAbstractItemView::SingleSelection);
	EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
	EXPECT_FALSE(t->verticalHeader()->isVisible());
	EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
	EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(5), QHeaderView::ResizeToContents);

	// the first row is chosen: Ok at once gives index 0
	EXPECT_TRUE(ok()->isEnabled());
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 0);
	ok()->click();
	EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 0);
}


TEST_F(HyrVarnakConstructionSelectionDialogTest, TextsOfTheFileAreShownAsTheyAre) {
	HyrVarnakProjectData data = threeConstructions();
	data.constructionTypes[12].name = "<b>Wall</b> & %2";
	// a type code that the reader never gives
	data.roomConstructions[1].type = 7;
	m_dlg.setConstructions(data);
	EXPECT_EQ(table()->item(0, 0)->text(), "<b>Wall</b> & %2 [12]");
	EXPECT_EQ(table()->item(1, 1)->text(), "");

	// filled again: the new rows only; without rows nothing is selected
	m_dlg.setConstructions(HyrVarnakProjectData());
	EXPECT_EQ(table()->rowCount(), 0);
	EXPECT_FALSE(ok()->isEnabled());
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), -1);
}


TEST_F(HyrVarnakConstructionSelectionDialogTest, MouseChoosesDeselectsAndAcceptsRows) {
	m_dlg.setConstructions(threeConstructions());
	m_dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
	QWidget * viewport = table()->viewport();

	// a construction without known type can be chosen all the same
	QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(2, 3));
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 2);
	EXPECT_TRUE(ok()->isEnabled());

	// Ctrl-click on the chosen row leaves none chosen
	QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, cellCentre(2, 0));
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), -1);
	EXPECT_FALSE(ok()->isEnabled());
	EXPECT_TRUE(m_dlg.isVisible());

	QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(0, 1));
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 0);
	// a double click on a cell of another row chooses that row and accepts it (the item view
	// takes a double click only on the cell that the press before it hit)
	QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(1, 4));
	QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(1, 4));
	EXPECT_FALSE(m_dlg.isVisible());
	EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 1);
}


TEST_F(HyrVarnakConstructionSelectionDialogTest, DoubleClickOnRowTwoAcceptsIndexTwoAndCancelRejects) {
	m_dlg.setConstructions(threeConstructions());
	// the table's signal as a double click sends it
	emit table()->cellDoubleClicked(2, 5);
	EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
	EXPECT_EQ(m_dlg.selectedConstructionIndex(), 2);

	HyrVarnakConstructionSelectionDialog other(nullptr);
	other.setConstructions(threeConstructions());
	emit other.findChild<QTableWidget *>()->cellDoubleClicked(-1, 0);
	EXPECT_EQ(other.selectedConstructionIndex(), 0);
	other.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
	EXPECT_EQ(other.result(), QDialog::Rejected);
}
