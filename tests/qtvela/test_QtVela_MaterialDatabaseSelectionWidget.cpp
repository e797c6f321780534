#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <QtVela_MaterialDatabaseSelectionWidget.h>
#include <QtVela_MaterialTableModel.h>
#include <QtVela_MaterialTableProxyModel.h>

#include "QtTestPrinters.h"
#include "QtVelaMaterialTestSupport.h"

using QtVela::MaterialBase;
using QtVela::MaterialDatabaseSelectionWidget;
using test::TestMaterial;

namespace {

const char * const ORGANIZATION = "HygrionTest";
const char * const APPLICATION = "MaterialPanel";
const char * const GROUP = "MaterialDBWidths";

/*! The panel's widgets by their object names. */
struct Parts {
	explicit Parts(MaterialDatabaseSelectionWidget & panel) :
		table(panel.findChild<QTableView *>("tableView")),
		categories(panel.findChild<QComboBox *>("comboBoxCategories")),
		nameFilter(panel.findChild<QLineEdit *>("lineEditMaterialNameFilter")),
		producerFilter(panel.findChild<QLineEdit *>("lineEditProducerFilter")),
		producerCaption(panel.findChild<QLabel *>("labelProducerFilterCaption")),
		sourceFilter(panel.findChild<QLineEdit *>("lineEditSourceFilter")),
		commentFilter(panel.findChild<QLineEdit *>("lineEditCommentFilter")),
		selected(panel.findChild<QLabel *>("labelSelectedMaterial")),
		remarks(panel.findChild<QTextEdit *>("textEditAdditional"))
	{
	}
	/*! Width of the table that the computed column widths share. */
	int usableWidth() const {
		return table->viewport()->width() - table->verticalScrollBar()->sizeHint().width();
	}
	QList<int> columnWidths() const {
		QList<int> widths;
		for (int c = 0; c < table->model()->columnCount(); ++c)
			widths << table->columnWidth(c);
		return widths;
	}
	/*! The paragraphs of the remarks box. */
	QStringList remarkParagraphs() const {
		QStringList paragraphs;
		for (QTextBlock b = remarks->document()->begin(); b.isValid(); b = b.next())
			paragraphs << b.text();
		return paragraphs;
	}

	QTableView *	table;
	QComboBox *		categories;
	QLineEdit *		nameFilter;
	QLineEdit *		producerFilter;
	QLabel *		producerCaption;
	QLineEdit *		sourceFilter;
	QLineEdit *		commentFilter;
	QLabel *		selected;
	QTextEdit *		remarks;
};

/*! The column-width store of the tests, emptied. */
void clearStore() {
	QSettings(ORGANIZATION, APPLICATION).clear();
}

/*! Resizes the hidden panel so that its table's usable width becomes 'usable' at the next show
	(measured at an earlier show of the same panel).
*/
void resizeForUsableWidth(MaterialDatabaseSelectionWidget & panel, const Parts & parts, int usable) {
	panel.resize(panel.width() + usable - parts.usableWidth(), panel.height());
}

TestMaterial * material(int id, const QString & name, int category, const QString & notes = QString(),
						const QString & producer = QString())
{
	TestMaterial * m = new TestMaterial(id, name, 1000, category, 15);
	m->m_notes = notes;
	m->m_producer = producer;
	return m;
}

} // namespace


TEST(QtVelaMaterialDatabaseSelectionWidget, ColumnWidthsAndTheirStore) {
	clearStore();
	MaterialDatabaseSelectionWidget panel({MaterialBase::MP_ID, MaterialBase::MP_CAPABILITIES, MaterialBase::MP_NAME},
										  ORGANIZATION, APPLICATION, GROUP);
	const Parts parts(panel);
	EXPECT_EQ(panel.objectName(), "QtVela__MaterialDatabaseSelectionWidget");
	EXPECT_TRUE(parts.table->verticalHeader()->isHidden());
	EXPECT_EQ(parts.table->horizontalHeader()->minimumSectionSize(), 30);
	EXPECT_EQ(parts.table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
	EXPECT_TRUE(parts.table->isSortingEnabled());
	EXPECT_EQ(parts.table->horizontalHeader()->sortIndicatorSection(), 1);
	EXPECT_EQ(panel.tableModel()->m_rowHeight, parts.table->verticalHeader()->defaultSectionSize());
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	// at least the line spacing and a fifth of it (at least 3 pixels); the header has a minimum
	EXPECT_EQ(panel.tableModel()->m_rowHeight, std::max(lineSpacing + std::max(3, int(lineSpacing * 0.2)),
														 parts.table->verticalHeader()->minimumSectionSize()));

	// a first look to measure the table, then a show with a usable width of 1000
	panel.resize(1100, 500);
	panel.show();
	panel.hide();
	clearStore();
	resizeForUsableWidth(panel, parts, 1000);
	panel.show();
	ASSERT_EQ(parts.usableWidth(), 1000);
	EXPECT_EQ(parts.columnWidths(), QList<int>({44, 36, 206}));

	// a hide stores the widths in the panel's group
	parts.table->setColumnWidth(2, 250);
	panel.hide();
	QSettings store(ORGANIZATION, APPLICATION);
	EXPECT_EQ(store.childGroups(), QStringList(GROUP));
	store.beginGroup(GROUP);
	EXPECT_EQ(store.childKeys().size(), 3);
	EXPECT_EQ(store.value("MaterialIDColumn").toInt(), 44);
	EXPECT_EQ(store.value("MaterialParaViewColumn").toInt(), 36);
	EXPECT_EQ(store.value("MaterialNameColumn").toInt(), 250);
	// and the next show reads them back, whatever the table's width
	panel.resize(panel.width() + 300, panel.height());
	panel.show();
	EXPECT_EQ(parts.columnWidths(), QList<int>({44, 36, 250}));
	panel.hide();

	// stored widths of another program session
	store.setValue("MaterialIDColumn", 60);
	store.setValue("MaterialNameColumn", 300);
	panel.show();
	EXPECT_EQ(parts.columnWidths(), QList<int>({60, 36, 300}));
	panel.hide();
	// a garbled or missing value keeps the width the column has
	store.setValue("MaterialNameColumn", "wide");
	store.remove("MaterialParaViewColumn");
	panel.show();
	EXPECT_EQ(parts.columnWidths(), QList<int>({60, 36, 300}));
	panel.hide();
	store.endGroup();

	// a panel deleted while shown keeps its widths as well
	clearStore();
	MaterialDatabaseSelectionWidget * shown = new MaterialDatabaseSelectionWidget(
		{MaterialBase::MP_ID, MaterialBase::MP_NAME}, ORGANIZATION, APPLICATION, GROUP);
	shown->show();
	Parts(*shown).table->setColumnWidth(1, 321);
	delete shown;
	store.beginGroup(GROUP);
	EXPECT_EQ(store.value("MaterialNameColumn").toInt(), 321);
	store.endGroup();
}


TEST(QtVelaMaterialDatabaseSelectionWidget, WithoutIdentifierColumnWidthsAreComputedAtEveryShow) {
	clearStore();
	MaterialDatabaseSelectionWidget panel({MaterialBase::MP_NAME, MaterialBase::MP_CATEGORY, MaterialBase::MP_DATA_SOURCE,
										   MaterialBase::MP_LAMBDA}, ORGANIZATION, APPLICATION, GROUP);
	const Parts parts(panel);
	panel.resize(900, 400);
	panel.show();
	panel.hide();
	resizeForUsableWidth(panel, parts, 1000);
	panel.show();
	ASSERT_EQ(parts.usableWidth(), 1000);
	// name, category, data source (its own share), conductivity (3 %, but at least its header)
	const int lambdaHeader = parts.table->horizontalHeader()->sectionSizeHint(3);
	EXPECT_GT(lambdaHeader, 30);
	EXPECT_EQ(parts.columnWidths(), QList<int>({206, 116, 100, lambdaHeader}));
	parts.table->setColumnWidth(0, 150);
	panel.hide();
	QSettings store(ORGANIZATION, APPLICATION);
	store.beginGroup(GROUP);
	EXPECT_FALSE(store.contains("MaterialIDColumn"));
	EXPECT_EQ(store.value("MaterialNameColumn").toInt(), 150);
	EXPECT_EQ(store.value("MaterialSourceColumn").toInt(), 100);
	EXPECT_EQ(store.value("MaterialLambdaColumn").toInt(), lambdaHeader);
	store.endGroup();
	resizeForUsableWidth(panel, parts, 2000);
	panel.show();
	ASSERT_EQ(parts.usableWidth(), 2000);
	EXPECT_EQ(parts.columnWidths(), QList<int>({412, 233, 200, std::max(60, lambdaHeader)}));
	panel.hide();

	// the key words of the store
	const char * const words[] = {"MaterialID", "MaterialParaView", "MaterialName", "MaterialCategory",
		"MaterialProductID", "MaterialProducer", "MaterialSource", "MaterialRho", "MaterialCet", "MaterialLambda",
		"MaterialMew", "MaterialW80", "MaterialWSat", "MaterialAw", "MaterialSd", "MaterialKair"};
	for (int p = 0; p < MaterialBase::NUM_MP; ++p)
		EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<MaterialBase::parameter_t>(p)), words[p]);
	EXPECT_TRUE(MaterialDatabaseSelectionWidget::parameterDescription(MaterialBase::NUM_MP).isNull());
	EXPECT_TRUE(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<MaterialBase::parameter_t>(-1)).isNull());
}


TEST(QtVelaMaterialDatabaseSelectionWidget, Filters) {
	clearStore();
	MaterialDatabaseSelectionWidget panel({MaterialBase::MP_ID, MaterialBase::MP_NAME}, ORGANIZATION, APPLICATION, GROUP);
	const Parts parts(panel);
	panel.setMaterials({material(1, "Brick", 2, "", "Acme"), material(2, "Light brick", 2, "porous", "Beta"),
						material(3, "Concrete", 4, "", "Acme"), material(4, "Pine", 7, "", "Woods")});
	panel.show();
	const auto shown = [&] { return parts.table->model()->rowCount(); };
	ASSERT_EQ(shown(), 4);

	// categories: "All" and the thirteen categories, without item data
	ASSERT_EQ(parts.categories->count(), 14);
	EXPECT_EQ(parts.categories->itemText(0), "All");
	EXPECT_EQ(parts.categories->itemText(3), "Building brick");
	EXPECT_EQ(parts.categories->itemText(13), "Miscellaneous");
	EXPECT_FALSE(parts.categories->itemData(3).isValid());
	parts.categories->setCurrentIndex(3);
	EXPECT_EQ(panel.proxyModel()->categoryFilter(), 2);
	EXPECT_EQ(shown(), 2);
	parts.categories->setCurrentIndex(0);
	EXPECT_EQ(panel.proxyModel()->categoryFilter(), -1);
	EXPECT_EQ(shown(), 4);

	// text fields
	panel.setMaterialNameFilter("*brick*");
	EXPECT_EQ(parts.nameFilter->text(), "*brick*");
	EXPECT_EQ(shown(), 2);
	QTest::keyClicks(parts.nameFilter, " pine");
	EXPECT_EQ(panel.proxyModel()->nameFilter(), "*brick* pine");
	EXPECT_EQ(shown(), 3);
	parts.nameFilter->clear();
	QTest::keyClicks(parts.sourceFilter, "x");
	EXPECT_EQ(panel.proxyModel()->sourceFilter(), "x");
	EXPECT_EQ(shown(), 0);
	parts.sourceFilter->clear();
	QTest::keyClicks(parts.commentFilter, "PORous");
	EXPECT_EQ(shown(), 1);
	parts.commentFilter->clear();

	// without the producer column the producer filter is hidden, but it still filters
	EXPECT_TRUE(parts.producerFilter->isHidden());
	EXPECT_TRUE(parts.producerCaption->isHidden());
	panel.setProducerFilter("acme");
	EXPECT_EQ(parts.producerFilter->text(), "acme");
	EXPECT_EQ(panel.proxyModel()->producerFilter(), "acme");
	EXPECT_EQ(shown(), 2);
	panel.setProducerFilter("");
	EXPECT_EQ(shown(), 4);

	MaterialDatabaseSelectionWidget withProducer({MaterialBase::MP_NAME, MaterialBase::MP_PRODUCER},
												 ORGANIZATION, APPLICATION, GROUP);
	withProducer.show();
	EXPECT_TRUE(Parts(withProducer).producerFilter->isVisible());
	EXPECT_TRUE(Parts(withProducer).producerCaption->isVisible());
	withProducer.hide();
	panel.hide();
}


TEST(QtVelaMaterialDatabaseSelectionWidget, SelectionRemarksAndDoubleClick) {
	clearStore();
	MaterialDatabaseSelectionWidget panel({MaterialBase::MP_ID, MaterialBase::MP_CAPABILITIES, MaterialBase::MP_NAME},
										  ORGANIZATION, APPLICATION, GROUP);
	const Parts parts(panel);
	QSignalSpy selected(&panel, &MaterialDatabaseSelectionWidget::materialSelected);
	QSignalSpy doubleClicked(&panel, &MaterialDatabaseSelectionWidget::doubleClickMaterials);
	panel.setMaterials({material(17, "Brick", 2, "a\n\nb"), material(3, "Concrete", 4), material(5, "Clay", 2, "\nfired")});
	panel.resize(800, 400);
	panel.show();
	EXPECT_EQ(parts.selected->text(), "Nothing");

	panel.selectMaterial(17);
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 17);
	EXPECT_EQ(parts.selected->text(), "17 - Brick");
	EXPECT_EQ(parts.remarkParagraphs(), QStringList({"a", "", "b"}));
	EXPECT_EQ(parts.remarks->textCursor().position(), 0);

	panel.selectMaterial(5);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 5);
	EXPECT_EQ(parts.remarkParagraphs(), QStringList({"", "fired"}));
	panel.selectMaterial(3);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 3);
	EXPECT_EQ(parts.selected->text(), "3 - Concrete");
	EXPECT_EQ(parts.remarks->toPlainText(), "");
	// names and remarks are shown as they are: no placeholders, no markup
	ASSERT_TRUE(panel.addMaterial(material(4, "50% %1 brick", 2, "<b>fired</b> <img src=\"/etc/hostname\">")));
	panel.selectMaterial(4);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 4);
	EXPECT_EQ(parts.selected->text(), "4 - 50% %1 brick");
	EXPECT_EQ(parts.remarkParagraphs(), QStringList({"<b>fired</b> <img src=\"/etc/hostname\">"}));
	// the view moves the selection of a removed row on; the panel follows it
	panel.removeMaterial(4);
	ASSERT_FALSE(selected.isEmpty());
	EXPECT_EQ(parts.selected->text().section(' ', 0, 0), QString::number(selected.last()[0].toInt()));
	selected.clear();

	// no selection
	parts.table->clearSelection();
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), -1);
	EXPECT_EQ(parts.selected->text(), "Nothing");

	// an identifier the filters hide, or that no material has, selects the first shown row
	panel.setMaterialNameFilter("C*");
	parts.table->sortByColumn(2, Qt::AscendingOrder);	// Clay, Concrete
	panel.selectMaterial(17);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 5);
	panel.selectMaterial(3);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 3);
	panel.selectMaterial(99);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), 5);
	panel.setMaterialNameFilter("");

	// a category that keeps the selected row keeps its remarks; one that hides it clears them
	panel.selectMaterial(17);
	selected.clear();
	parts.categories->setCurrentIndex(3);		// building brick: Brick and Clay
	EXPECT_EQ(parts.remarkParagraphs(), QStringList({"a", "", "b"}));
	EXPECT_TRUE(selected.isEmpty());
	parts.categories->setCurrentIndex(5);		// concrete
	EXPECT_TRUE(parts.remarks->toPlainText().isEmpty());
	EXPECT_FALSE(parts.table->selectionModel()->hasSelection());
	// the hidden selection is reported as none
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), -1);
	EXPECT_EQ(parts.selected->text(), "Nothing");
	parts.categories->setCurrentIndex(0);
	EXPECT_TRUE(selected.isEmpty());
	// so is one that a text filter hides
	const struct {
		QLineEdit *	field;
		const char *text;
	} textFilters[] = {{parts.nameFilter, "C*"}, {parts.sourceFilter, "x"}, {parts.commentFilter, "x"},
					   {parts.producerFilter, "x"}};
	for (const auto & t : textFilters) {
		panel.selectMaterial(17);
		selected.clear();
		t.field->setText("*");		// keeps every row with any text in the field ...
		t.field->setText(t.text);	// ... this one hides the brick
		ASSERT_EQ(selected.size(), 1) << t.text;
		EXPECT_EQ(selected.takeFirst()[0].toInt(), -1);
		EXPECT_EQ(parts.selected->text(), "Nothing");
		t.field->clear();
		EXPECT_TRUE(selected.isEmpty());
	}

	// a double click tells the identifier
	const int row = panel.proxyModel()->getRow(3);
	const QRect cell = parts.table->visualRect(parts.table->model()->index(row, 2));
	// the second press of a double click, as the platform delivers it, after a first click
	QTest::mouseClick(parts.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QMouseEvent secondPress(QEvent::MouseButtonDblClick, QPointF(cell.center()),
							parts.table->viewport()->mapToGlobal(QPointF(cell.center())), Qt::LeftButton, Qt::LeftButton,
							Qt::NoModifier);
	QApplication::sendEvent(parts.table->viewport(), &secondPress);
	ASSERT_EQ(doubleClicked.size(), 1);
	EXPECT_EQ(doubleClicked.takeFirst()[0].toInt(), 3);
	panel.onMaterialDoubleClicked(QModelIndex());
	EXPECT_EQ(doubleClicked.takeFirst()[0].toInt(), -1);

	// new materials end the selection (the view drops it without a signal of its own)
	panel.selectMaterial(17);
	selected.clear();
	panel.setMaterials({material(17, "Brick", 2, "new notes"), material(8, "Lime", 1)});
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), -1);
	EXPECT_EQ(parts.selected->text(), "Nothing");
	EXPECT_TRUE(parts.remarks->toPlainText().isEmpty());
	panel.setMaterials({material(9, "Loam", 9)});
	EXPECT_TRUE(selected.isEmpty());
	// so does the removal of the selected material
	panel.selectMaterial(9);
	selected.clear();
	panel.removeMaterial(9);
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.takeFirst()[0].toInt(), -1);
	EXPECT_EQ(parts.selected->text(), "Nothing");
	panel.hide();
}


TEST(QtVelaMaterialDatabaseSelectionWidget, ChangesAndSecondSetup) {
	clearStore();
	TestMaterial::s_deleted = 0;
	MaterialDatabaseSelectionWidget panel;
	// before setup: nothing to show, nothing stored
	panel.show();
	panel.hide();
	EXPECT_TRUE(QSettings(ORGANIZATION, APPLICATION).allKeys().isEmpty());

	panel.setup({MaterialBase::MP_ID, MaterialBase::MP_NAME}, ORGANIZATION, APPLICATION, GROUP);
	const Parts parts(panel);
	QSignalSpy selected(&panel, &MaterialDatabaseSelectionWidget::materialSelected);
	panel.setMaterials({material(1, "Brick", 2), material(2, "Stone", 3)});
	panel.show();
	EXPECT_TRUE(panel.addMaterial(material(3, "Wool", 5)));
	std::unique_ptr<TestMaterial> twin(material(3, "Twin", 5));
	EXPECT_FALSE(panel.addMaterial(twin.get()));
	EXPECT_TRUE(panel.changeMaterial(material(1, "Clinker", 2)));
	EXPECT_EQ(TestMaterial::s_deleted, 1);
	panel.removeMaterial(2);
	EXPECT_EQ(TestMaterial::s_deleted, 2);
	EXPECT_EQ(test::columnTexts(*parts.table->model(), 1), QStringList({"Clinker", "Wool"}));
	panel.selectMaterial(1);
	EXPECT_EQ(parts.selected->text(), "1 - Clinker");
	parts.categories->setCurrentIndex(4);
	EXPECT_EQ(test::columnTexts(*parts.table->model(), 1), QStringList());
	EXPECT_EQ(parts.selected->text(), "Nothing");
	parts.categories->setCurrentIndex(0);
	panel.selectMaterial(1);
	EXPECT_EQ(parts.selected->text(), "1 - Clinker");

	// a second setup replaces the model (deleting its materials) and fills the list once
	QPointer<QtVela::MaterialTableModel> former = panel.tableModel();
	panel.setup({MaterialBase::MP_ID, MaterialBase::MP_NAME, MaterialBase::MP_PRODUCER}, ORGANIZATION, APPLICATION, GROUP);
	EXPECT_TRUE(former.isNull());
	EXPECT_EQ(TestMaterial::s_deleted, 4);
	EXPECT_EQ(parts.categories->count(), 14);
	EXPECT_EQ(parts.categories->currentIndex(), 0);
	EXPECT_EQ(panel.proxyModel()->categoryFilter(), -1);
	EXPECT_EQ(parts.selected->text(), "Nothing");
	EXPECT_FALSE(parts.producerFilter->isHidden());
	EXPECT_EQ(parts.table->model()->columnCount(), 3);
	// set up while shown: the new columns have their widths at once (none stored: computed)
	const int usable = parts.usableWidth();
	EXPECT_EQ(parts.columnWidths(), QList<int>({int(usable * 0.0448), int(usable * 0.206), int(usable * 0.1792)}));
	panel.setMaterials({material(7, "Glass", 10)});
	selected.clear();
	panel.selectMaterial(7);
	EXPECT_EQ(selected.size(), 1);		// connected once
	EXPECT_EQ(parts.selected->text(), "7 - Glass");
	panel.hide();
	QSettings store(ORGANIZATION, APPLICATION);
	store.beginGroup(GROUP);
	EXPECT_EQ(store.childKeys(), QStringList({"MaterialIDColumn", "MaterialNameColumn", "MaterialProducerColumn"}));
}
