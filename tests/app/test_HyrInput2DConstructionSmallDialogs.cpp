#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrInput2DConstructionGuidesDialog.h"
#include "HyrInput2DConstructionMaterialsDialog.h"
#include "HyrInput2DConstructionSettingsDialog.h"

namespace {

/*! The item texts of a list, joined by "; ". */
std::string texts(QListWidget * list) {
	std::string s;
	for (int i = 0; i < list->count(); ++i)
		s += (i == 0 ? "" : "; ") + list->item(i)->text().toStdString();
	return s;
}

/*! The guides dialog and its parts. */
struct Guides {
	Guides() :
		m_h(m_dialog.findChild<QListWidget *>("listHorizontal")),
		m_v(m_dialog.findChild<QListWidget *>("listVertical")),
		m_tabs(m_dialog.findChild<QTabWidget *>("tabWidget")),
		m_move(m_dialog.findChild<QPushButton *>("pushButtonMoveSelected")),
		m_remove(m_dialog.findChild<QPushButton *>("pushButtonRemoveSelected"))
	{}
	/*! Types the position and presses "Move Selected". */
	void moveTo(const QString & text) {
		m_dialog.positionEdit()->setText(text);
		m_move->click();
	}

	HyrInput2DConstructionGuidesDialog	m_dialog{ nullptr };
	QListWidget *						m_h;
	QListWidget *						m_v;
	QTabWidget *						m_tabs;
	QPushButton *						m_move;
	QPushButton *						m_remove;
};

using Row = HyrInput2DConstructionMaterialsDialog::RectRow;

Row row(const char * material, double w, double h, double x, double y) {
	Row r;
	r.m_material = material;
	r.m_width = w;
	r.m_height = h;
	r.m_x = x;
	r.m_y = y;
	return r;
}

/*! Records the signals of a rectangles dialog: how often the rows changed, and the rows it
	reported as selected.
*/
struct RectangleSignals {
	explicit RectangleSignals(HyrInput2DConstructionMaterialsDialog & dialog) {
		QObject::connect(&dialog, &HyrInput2DConstructionMaterialsDialog::rowsChanged, &m_context,
						 [this]() { ++m_changed; });
		QObject::connect(&dialog, &HyrInput2DConstructionMaterialsDialog::selectedRowChanged, &m_context,
						 [this](int row) { m_selected.push_back(row); });
	}
	int					m_changed = 0;
	std::vector<int>	m_selected;
	QObject				m_context;
};

} // namespace


// --- Guides dialog ---

TEST(HyrInput2DConstructionGuidesDialogTest, ListsMoveAndSelection) {
	Guides g;
	EXPECT_EQ(g.m_dialog.windowTitle(), "Helper Lines");
	// shown in the order received, with the preselected guide current
	g.m_dialog.setGuides({ 2, 1.25, 3 }, { 0.5, -0.125 }, 1, 5, 4, 1.25);
	EXPECT_EQ(texts(g.m_h), "2.000 m; 1.250 m; 3.000 m");
	EXPECT_EQ(texts(g.m_v), "0.500 m; -0.125 m");
	EXPECT_EQ(g.m_h->currentRow(), 1);
	EXPECT_TRUE(g.m_dialog.positionEdit()->isEnabled());
	EXPECT_TRUE(g.m_dialog.positionEdit()->isValid());
	EXPECT_EQ(g.m_dialog.positionEdit()->value(), 1.25);
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 1);
	EXPECT_EQ(g.m_dialog.selectedGuidePosition(), 1.25);

	// out of range and unparsable: nothing changes
	for (const char * bad : { "2000000", "-1000000.5", "abc", "nan", "" }) {
		g.moveTo(bad);
		EXPECT_EQ(g.m_dialog.horizontalGuides(), (std::vector<double>{ 2, 1.25, 3 })) << bad;
		EXPECT_EQ(texts(g.m_v), "0.500 m; -0.125 m") << bad;
	}
	// a move sorts both lists; the moved guide stays selected at its new place
	g.moveTo("4.5");
	EXPECT_EQ(g.m_dialog.horizontalGuides(), (std::vector<double>{ 2, 3, 4.5 }));
	EXPECT_EQ(g.m_dialog.verticalGuides(), (std::vector<double>{ -0.125, 0.5 }));
	EXPECT_EQ(texts(g.m_v), "-0.125 m; 0.500 m");
	EXPECT_EQ(g.m_h->currentRow(), 2);
	EXPECT_EQ(g.m_dialog.selectedGuidePosition(), 4.5);
	// onto another guide's position: both kept, the first at that position selected
	g.m_h->setCurrentRow(2);
	g.moveTo("2");
	EXPECT_EQ(g.m_dialog.horizontalGuides(), (std::vector<double>{ 2, 2, 3 }));
	EXPECT_EQ(g.m_h->currentRow(), 0);
	// the upper bound itself is a position
	g.m_tabs->setCurrentIndex(1);
	g.m_v->setCurrentRow(1);
	g.moveTo("1000000");
	EXPECT_EQ(g.m_dialog.verticalGuides(), (std::vector<double>{ -0.125, 1e6 }));
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 2);
	EXPECT_EQ(g.m_dialog.selectedGuidePosition(), 1e6);
	// only the current tab counts: a current item on the other tab does not
	g.m_h->setCurrentRow(1);
	g.m_tabs->setCurrentIndex(1);
	g.m_v->setCurrentRow(-1);
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 0);
	EXPECT_EQ(g.m_dialog.selectedGuidePosition(), 0);
	g.m_tabs->setCurrentIndex(0);
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 1);
	EXPECT_EQ(g.m_dialog.selectedGuidePosition(), 2);
}


TEST(HyrInput2DConstructionGuidesDialogTest, RemoveAndRememberedSelection) {
	Guides g;
	// a remembered position that matches no item selects nothing
	g.m_dialog.setGuides({ 1, 2, 3 }, { 4 }, 2, 5, 5, 7);
	EXPECT_EQ(g.m_tabs->currentIndex(), 1);
	EXPECT_EQ(g.m_v->currentItem(), nullptr);
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 0);

	// several selected items go; the other list stays; the selection is forgotten
	g.m_tabs->setCurrentIndex(0);
	g.m_h->setCurrentRow(0);
	g.m_h->item(2)->setSelected(true);
	g.m_remove->click();
	EXPECT_EQ(g.m_dialog.horizontalGuides(), (std::vector<double>{ 2 }));
	EXPECT_EQ(g.m_dialog.verticalGuides(), (std::vector<double>{ 4 }));
	EXPECT_EQ(g.m_h->selectedItems().size(), 0);
	EXPECT_EQ(g.m_dialog.selectedGuideType(), 0);
	EXPECT_FALSE(g.m_dialog.positionEdit()->isEnabled());
	// remove without selection keeps the list
	g.m_remove->click();
	EXPECT_EQ(g.m_dialog.horizontalGuides(), (std::vector<double>{ 2 }));
	// Close ends the dialog like Escape
	test::ModalScript script({ [](QWidget * w) {
		w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close)->click();
	} });
	EXPECT_EQ(g.m_dialog.exec(), QDialog::Rejected);
	EXPECT_EQ(script.count(), 1);
}


// --- Material rectangles dialog ---

TEST(HyrInput2DConstructionMaterialsDialogTest, CellEdits) {
	HyrInput2DConstructionMaterialsDialog dialog(nullptr);
	QTableWidget * table = dialog.findChild<QTableWidget *>("tableWidget");
	dialog.setRectangles({ row("Brick", 0.5, 0.3, 1, 2) }, -1);
	ASSERT_EQ(table->rowCount(), 1);
	const char * const SHOWN[] = { "Brick", "0.500", "0.300", "1.000", "2.000" };
	for (int c = 0; c < 5; ++c)
		EXPECT_EQ(table->item(0, c)->text(), SHOWN[c]);
	EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Width [m]");
	RectangleSignals sig(dialog);

	// refused: restored without a signal (a decimal comma and infinity as well)
	for (int column : { 1, 2 }) {
		for (const char * bad : { "0", "-1", "abc", "1,5", "inf", "nan", "" }) {
			table->item(0, column)->setText(bad);
			EXPECT_EQ(table->item(0, column)->text(), SHOWN[column]) << column << " " << bad;
		}
	}
	EXPECT_EQ(sig.m_changed, 0);
	// material, x and y: the typed text stays, the list does not change
	table->item(0, 0)->setText("Lime");
	table->item(0, 3)->setText("7");
	table->item(0, 4)->setText("8");
	EXPECT_EQ(sig.m_changed, 0);
	const Row & r = dialog.rectangles()[0];
	EXPECT_EQ(r.m_material, "Brick");
	EXPECT_EQ(r.m_x, 1);
	EXPECT_EQ(r.m_y, 2);
	// accepted: stored, announced, the text kept as typed
	table->item(0, 1)->setText(" 2.25");
	table->item(0, 2)->setText("1e-3");
	EXPECT_EQ(sig.m_changed, 2);
	EXPECT_EQ(dialog.rectangles()[0].m_width, 2.25);
	EXPECT_EQ(dialog.rectangles()[0].m_height, 0.001);
	EXPECT_EQ(table->item(0, 2)->text(), "1e-3");
}


TEST(HyrInput2DConstructionMaterialsDialogTest, RemoveAndSelection) {
	HyrInput2DConstructionMaterialsDialog dialog(nullptr);
	QTableWidget * table = dialog.findChild<QTableWidget *>("tableWidget");
	QPushButton * remove = dialog.findChild<QPushButton *>("pushButtonRemoveSelected");
	RectangleSignals sig(dialog);
	dialog.setRectangles({ row("A", 1, 1, 0, 0), row("B", 1, 1, 1, 0), row("C", 1, 1, 2, 0) }, 2);
	ASSERT_GE(static_cast<int>(sig.m_selected.size()), 1);
	EXPECT_EQ(sig.m_selected.back(), 2);
	EXPECT_EQ(sig.m_changed, 0);

	// the last row removed: the new last row is selected
	sig.m_selected.clear();
	remove->click();
	ASSERT_EQ(dialog.rectangles().size(), 2u);
	EXPECT_EQ(dialog.rectangles()[1].m_material, "B");
	EXPECT_EQ(sig.m_changed, 1);
	ASSERT_EQ(static_cast<int>(sig.m_selected.size()), 1);
	EXPECT_EQ(sig.m_selected.back(), 1);
	// a middle row: the same index again
	table->selectRow(0);
	remove->click();
	ASSERT_EQ(dialog.rectangles().size(), 1u);
	EXPECT_EQ(dialog.rectangles()[0].m_material, "B");
	EXPECT_EQ(table->currentRow(), 0);
	// the only row: -1
	sig.m_selected.clear();
	remove->click();
	EXPECT_TRUE(dialog.rectangles().empty());
	EXPECT_EQ(table->rowCount(), 0);
	ASSERT_EQ(static_cast<int>(sig.m_selected.size()), 1);
	EXPECT_EQ(sig.m_selected.back(), -1);
	// nothing to remove: nothing happens
	sig.m_changed = 0;
	remove->click();
	EXPECT_EQ(sig.m_changed, 0);
	// a row outside the table is not selected
	sig.m_selected.clear();
	dialog.setRectangles({ row("A", 1, 1, 0, 0) }, 3);
	EXPECT_EQ(static_cast<int>(sig.m_selected.size()), 0);
	EXPECT_EQ(table->selectedItems().size(), 0);
}


// --- Settings dialog ---

TEST(HyrInput2DConstructionSettingsDialogTest, Validation) {
	HyrInput2DConstructionSettingsDialog dialog(nullptr, 5, 4, 0.2, 1e-4);
	EXPECT_EQ(dialog.windowTitle(), "Settings");
	EXPECT_TRUE(dialog.isValid());
	EXPECT_EQ(dialog.width(), 5);
	EXPECT_EQ(dialog.height(), 4);
	EXPECT_EQ(dialog.snapDistance(), 0.2);
	EXPECT_EQ(dialog.autoGridMergeTolerance(), 1e-4);
	struct Case {
		int			m_row;
		const char *m_text;
		bool		m_valid;
	};
	const Case CASES[] = {
		// width and height as the area's number boxes hold them: up to 1000 m, 2 decimals
		{ 0, "0.05", false }, { 0, "0.1", true }, { 0, "1000", true }, { 0, "1000.01", false }, { 0, "1000000", false },
		{ 1, "0.05", false }, { 1, "0.1", true }, { 1, "abc", false }, { 1, "2.55", true }, { 1, "1.255", false },
		{ 2, "0", true }, { 2, "-0.01", false }, { 2, "inf", false },
		{ 3, "0", true }, { 3, "nan", false }, { 3, "-1", false },
	};
	for (const Case & c : CASES) {
		dialog.edit(c.m_row)->setText(c.m_text);
		EXPECT_EQ(dialog.isValid(), c.m_valid) << c.m_row << " " << c.m_text;
		dialog.edit(c.m_row)->setValue(c.m_row < 2 ? 1 : 0.5);		// valid again for the next case
	}
	dialog.edit(2)->setText("0");
	EXPECT_TRUE(dialog.isValid());
	EXPECT_EQ(dialog.snapDistance(), 0);
	dialog.edit(0)->setText("0");
	EXPECT_EQ(dialog.edit(0)->toolTip(), "Must be > 0.");
	dialog.edit(1)->setText("1.255");
	EXPECT_EQ(dialog.edit(1)->toolTip(), "1.255 has more than 2 decimals.");
	dialog.edit(1)->setText("5000");
	EXPECT_EQ(dialog.edit(1)->toolTip(), "5000 is not between 0.10 and 1000.00.");
	dialog.edit(3)->setText("-1");
	EXPECT_EQ(dialog.edit(3)->toolTip(), "Must be >= 0.");
}
