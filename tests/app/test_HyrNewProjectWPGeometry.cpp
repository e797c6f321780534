#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <QtVela_Locale.h>

#include "HyrInput2DConstructionDialog.h"
#include "HyrTableViewRowHeight.h"
#include "WizardPagesFixture.h"

namespace {

using test::assignmentText;
using test::assignmentTexts;
using test::steps;
using test::materialRect;

/*! The geometry page of an assistant over the fixture's databases. */
class GeometryPage : public test::WizardPagesTest {
protected:
	QTableWidget * table() const { return child<QTableWidget>(geometryPage(), "tableWidgetLayers"); }
	QSpinBox * columns() const { return child<QSpinBox>(geometryPage(), "spinBoxColumnCount"); }
	QSpinBox * rows() const { return child<QSpinBox>(geometryPage(), "spinBoxRowCount"); }
	QCheckBox * discretisation() const { return child<QCheckBox>(geometryPage(), "checkBoxDiscretisation"); }

	/*! The table's rows as "<thickness text>|<material text>". */
	std::vector<std::string> tableRows() const {
		std::vector<std::string> texts;
		for (int r = 0; r < table()->rowCount(); ++r)
			texts.push_back(table()->item(r, 0)->text().toStdString() + "|" + table()->item(r, 1)->text().toStdString());
		return texts;
	}

	/*! An assistant's start for a wall of 'layers' of material A, without location data. */
	static HyrWizardSeed wallSeed(const std::vector<HyrNewProjectLayer> & layers) {
		HyrWizardSeed seed;
		seed.m_location.m_noClimateData = true;
		seed.m_materials = { HyrWizardSeedMaterial() };
		seed.m_materials[0].m_materialReference = materialsAB()[0];
		seed.m_geometryType = 0;
		seed.m_layers = layers;
		return seed;
	}

	/*! Runs the 2D construction dialog from the page's button; 'inside' ends it. */
	void run2DDialog(const std::function<void(HyrInput2DConstructionDialog *)> & inside) {
		test::ModalScript script({ [inside](QWidget * w) {
			HyrInput2DConstructionDialog * d = qobject_cast<HyrInput2DConstructionDialog *>(w);
			ASSERT_NE(d, nullptr) << test::describeModal(w);
			inside(d);
			if (d->isVisible())
				d->reject();
		} });
		child<QPushButton>(geometryPage(), "pushButton2DConstruction")->click();
		EXPECT_EQ(script.classes(), "HyrInput2DConstructionDialog");
	}
};

} // namespace


TEST_F(GeometryPage, GeometryTypeSetsCountsPageAndPicture) {
	HyrNewProjectWPGeometry * page = geometryPage();
	// after construction: a wall of one column, the table still empty, one layer without material
	EXPECT_EQ(page->geometryType(), 0);
	EXPECT_FALSE(rows()->isEnabled());
	EXPECT_TRUE(columns()->isEnabled());
	EXPECT_TRUE(discretisation()->isChecked());
	EXPECT_EQ(table()->rowCount(), 0);
	ASSERT_EQ(page->layers().size(), 1u);
	EXPECT_EQ(page->layers()[0].m_thickness, 0.1);
	EXPECT_EQ(page->layers()[0].m_materialName, "");
	EXPECT_TRUE(child<QLabel>(page, "label2DConstructionPreview")->isHidden());
	EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "Thickness in m");
	EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), "Material name");

	struct Case {
		int			m_type;
		bool		m_rowsEnabled;
		bool		m_columnsEnabled;
		const char *m_stackedPage;
		unsigned int m_layerCount;	// with 3 rows and 2 columns
	};
	const Case CASES[] = {
		{ 0, false, true, "page1D", 2 },
		{ 1, true, false, "page1D", 3 },
		{ 2, true, true, "page2DStandard", 0 },
		{ 3, true, true, "page2DStandard", 0 },
		{ 4, false, true, "page1D", 2 },
		{ 5, true, true, "page2DStandard", 0 },
	};
	rows()->setValue(3);
	columns()->setValue(2);
	QComboBox * types = child<QComboBox>(page, "comboBoxGeometryType");
	QSvgWidget * picture = child<QSvgWidget>(page, "widgetGeometryPixmap");
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_type);
		// from another type, so that every change runs
		types->setCurrentIndex(c.m_type == 0 ? 5 : 0);
		types->setCurrentIndex(c.m_type);
		EXPECT_EQ(m_wizard->field("geometryType").toInt(), c.m_type);
		EXPECT_EQ(rows()->isEnabled(), c.m_rowsEnabled);
		EXPECT_EQ(columns()->isEnabled(), c.m_columnsEnabled);
		EXPECT_EQ(child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), c.m_stackedPage);
		EXPECT_EQ(page->layerCount(), c.m_layerCount);
		if (c.m_layerCount > 0) {
			EXPECT_EQ(table()->rowCount(), static_cast<int>(c.m_layerCount));
		}
		// the picture resource of the type exists and is a drawing
		EXPECT_TRUE(picture->renderer()->isValid());
		EXPECT_EQ(picture->size(), QSize(256, 256));
	}
}


namespace {

/*! The drawing of an SVG renderer as an image of 256 x 256 pixels. */
QImage drawn(QSvgRenderer & renderer) {
	QImage image(256, 256, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	return image;
}

} // namespace


// The pictures of the layered types name the outside and the inside in the program's language;
// the page shows the translated picture.
TEST_F(GeometryPage, PictureNamesTheSidesInTheProgramsLanguage) {
	// the wall and the floor; the other pictures name no sides
	for (int type : { 0, 1 }) {
		const QByteArray svg = HyrNewProjectWPGeometry::geometryPicture(type);
		EXPECT_TRUE(svg.contains(">outside<")) << type;
		EXPECT_TRUE(svg.contains(">inside<")) << type;
	}
	EXPECT_FALSE(HyrNewProjectWPGeometry::geometryPicture(2).isEmpty());
	EXPECT_TRUE(HyrNewProjectWPGeometry::geometryPicture(6).isEmpty());
	EXPECT_TRUE(HyrNewProjectWPGeometry::geometryPicture(-1).isEmpty());
	const QByteArray english = HyrNewProjectWPGeometry::geometryPicture(1);

	QTranslator german;
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	QCoreApplication::installTranslator(&german);
	const QByteArray wall = HyrNewProjectWPGeometry::geometryPicture(0);
	const QByteArray floor = HyrNewProjectWPGeometry::geometryPicture(1);
	QComboBox * types = child<QComboBox>(geometryPage(), "comboBoxGeometryType");
	types->setCurrentIndex(0);
	types->setCurrentIndex(1);
	QCoreApplication::removeTranslator(&german);
	for (const QByteArray & svg : { wall, floor }) {
		EXPECT_TRUE(svg.contains(QString::fromUtf8(">au\u00dfen<").toUtf8()));
		EXPECT_TRUE(svg.contains(">innen<"));
		EXPECT_FALSE(svg.contains(">outside<"));
		EXPECT_FALSE(svg.contains(">inside<"));
	}
	QSvgRenderer germanFloor(floor);
	QSvgRenderer englishFloor(english);
	const QImage shown = drawn(*child<QSvgWidget>(geometryPage(), "widgetGeometryPixmap")->renderer());
	EXPECT_EQ(shown, drawn(germanFloor));
	EXPECT_NE(shown, drawn(englishFloor));
}


TEST_F(GeometryPage, LayerTableFollowsCountsAndMaterials) {
	HyrNewProjectWPGeometry * page = geometryPage();
	page->setMaterials(materialsAB());
	// a single layer takes the first material as soon as there is one
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.100|A" }));

	// raising 1 -> 3 appends two layers of 0.1 m of the first material
	test::editLayer(page, 0, 0.24, "B");
	columns()->setValue(3);
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.240|B", "0.100|A", "0.100|A" }));
	test::editLayer(page, 2, 0.015, "B");
	// lowering hides the third layer, raising again shows it as it was
	columns()->setValue(2);
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.240|B", "0.100|A" }));
	ASSERT_EQ(page->layers().size(), 3u);
	columns()->setValue(3);
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.240|B", "0.100|A", "0.015|B" }));

	// a material removed from the list keeps its name until the user commits the editor
	page->setMaterials({ materialsAB()[0] });
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.240|B", "0.100|A", "0.015|B" }));
	QAbstractItemDelegate * delegate = table()->itemDelegate();
	const QModelIndex material0 = table()->model()->index(0, 1);
	QComboBox * combo = qobject_cast<QComboBox *>(delegate->createEditor(table()->viewport(), QStyleOptionViewItem(), material0));
	ASSERT_NE(combo, nullptr);
	delegate->setEditorData(combo, material0);
	EXPECT_EQ(combo->count(), 1);
	EXPECT_EQ(combo->currentText(), "A");
	delegate->setModelData(combo, table()->model(), material0);
	delete combo;
	EXPECT_EQ(page->layers()[0].m_materialName, "A");
	EXPECT_EQ(table()->item(0, 1)->text(), "A");

	// a material replaced on the materials page shows under its new name
	page->renameLayerMaterials({ { "B", "B new" }, { "C", "D" } });
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0.240|A", "0.100|A", "0.015|B new" }));

	// without materials the editor is empty, and committing it clears the layer's material
	page->setMaterials({});
	const QModelIndex material1 = table()->model()->index(1, 1);
	combo = qobject_cast<QComboBox *>(delegate->createEditor(table()->viewport(), QStyleOptionViewItem(), material1));
	ASSERT_NE(combo, nullptr);
	delegate->setEditorData(combo, material1);
	EXPECT_EQ(combo->count(), 0);
	delegate->setModelData(combo, table()->model(), material1);
	delete combo;
	EXPECT_EQ(page->layers()[1].m_materialName, "");
	// layers added without materials stay without one (more than one row)
	columns()->setValue(4);
	EXPECT_EQ(page->layers()[3].m_materialName, "");
	// cells are editable, not selectable
	EXPECT_EQ(table()->item(0, 0)->flags(), Qt::ItemIsEditable | Qt::ItemIsEnabled);
}


TEST_F(GeometryPage, ThicknessEditorLimits) {
	HyrNewProjectWPGeometry * page = geometryPage();
	page->setMaterials(materialsAB());
	QAbstractItemDelegate * delegate = table()->itemDelegate();
	const QModelIndex thickness = table()->model()->index(0, 0);
	QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(delegate->createEditor(table()->viewport(),
																				 QStyleOptionViewItem(), thickness));
	ASSERT_NE(spin, nullptr);
	EXPECT_EQ(spin->decimals(), 3);
	EXPECT_EQ(spin->value(), 0.1);
	// 0 m would make the grid invalid: the editor stops at 1 mm; above 99.99 m is refused
	EXPECT_EQ(spin->minimum(), 0.001);
	EXPECT_EQ(spin->maximum(), 99.99);
	for (const char * text : { "0", "100", "-1" }) {
		QString input = text;
		int pos = 0;
		EXPECT_NE(spin->validate(input, pos), QValidator::Acceptable) << text;
	}
	spin->setValue(0);
	EXPECT_EQ(spin->value(), 0.001);
	spin->setValue(0.0376);
	delegate->setModelData(spin, table()->model(), thickness);
	delete spin;
	// the rounded value of the editor goes into layer and cell
	EXPECT_EQ(page->layers()[0].m_thickness, 0.038);
	EXPECT_EQ(table()->item(0, 0)->data(Qt::EditRole).toDouble(), 0.038);
}


// The thicknesses are shown and typed in the program's number format (German: decimal comma),
// all alike; the project keeps the value.
TEST_F(GeometryPage, ThicknessInTheProgramsNumberFormat) {
	const QLocale previous;
	QLocale::setDefault(QLocale(QLocale::German));
	HyrNewProjectWPGeometry * page = geometryPage();
	page->setMaterials(materialsAB());
	columns()->setValue(2);
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0,100|A", "0,100|A" }));
	QAbstractItemDelegate * delegate = table()->itemDelegate();
	const QModelIndex thickness = table()->model()->index(1, 0);
	QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(delegate->createEditor(table()->viewport(),
																				 QStyleOptionViewItem(), thickness));
	ASSERT_NE(spin, nullptr);
	delegate->setEditorData(spin, thickness);
	QLineEdit * typed = spin->findChild<QLineEdit *>();
	ASSERT_NE(typed, nullptr);
	typed->selectAll();
	QTest::keyClicks(typed, "0,365");
	EXPECT_EQ(typed->text().toStdString(), "0,365");
	delegate->setModelData(spin, table()->model(), thickness);
	delete spin;
	EXPECT_EQ(tableRows(), std::vector<std::string>({ "0,100|A", "0,365|A" }));
	EXPECT_EQ(page->layers()[1].m_thickness, 0.365);

	HYGRION::Disc disc;
	HYGRION::Assignments assignments;
	HYGRION::Materials materials;
	page->storeGeometry(disc, assignments, materials);
	EXPECT_EQ(disc.m_xSteps.m_data, std::vector<double>({ 0.1, 0.365 }));

	// in a table as the user edits it (the page's delegate in a table of the page's row height,
	// shown): the editor of the cell shows a whole text line, so that the comma keeps its tail
	// (cut short it reads as a point)
	QTableWidget cells(2, 2);
	cells.setItemDelegate(delegate);
	setTableViewRowHeight(&cells, false);
	for (int r = 0; r < 2; ++r)
		for (int c = 0; c < 2; ++c)
			cells.setItem(r, c, new QTableWidgetItem(table()->item(r, c)->text()));
	cells.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&cells));
	cells.setCurrentCell(0, 0);
	cells.editItem(cells.item(0, 0));
	QApplication::processEvents();
	QDoubleSpinBox * cellEditor = cells.viewport()->findChild<QDoubleSpinBox *>();
	ASSERT_NE(cellEditor, nullptr);
	QLineEdit * line = cellEditor->findChild<QLineEdit *>();
	ASSERT_NE(line, nullptr);
	line->selectAll();
	QTest::keyClicks(line, "0,25");
	EXPECT_EQ(line->text().toStdString(), "0,25");
	EXPECT_EQ(test::cutTextLine(line, &cells), "");
	cells.setCurrentCell(1, 1);
	QApplication::processEvents();
	EXPECT_EQ(page->layers()[0].m_thickness, 0.25);
	EXPECT_EQ(cells.item(0, 0)->text().toStdString(), "0,250");
	QLocale::setDefault(previous);
}


TEST_F(GeometryPage, ImportedLayerOfZeroThicknessIsRefusedOnNext) {
	struct Case {
		const char *	m_title;
		int				m_type;
		std::vector<HyrNewProjectLayer> m_layers;
		int				m_columns;	// 0: as the import sets it
		bool			m_refused;
		const char *	m_text;
		int				m_row;
	};
	const Case CASES[] = {
		{ "second wall layer 0 m", 0, { { 0.2, "A" }, { 0, "B" } }, 0, true, "Layer 2 must be thicker than 0 m.", 1 },
		{ "first floor layer negative", 1, { { -0.01, "A" }, { 0.1, "B" } }, 0, true,
		  "Layer 1 must be thicker than 0 m.", 0 },
		{ "not a number", 4, { { 0.2, "A" }, { std::nan(""), "B" }, { 0.1, "A" } }, 0, true,
		  "Layer 2 must be thicker than 0 m.", 1 },
		{ "hidden layer of 0 m", 0, { { 0.2, "A" }, { 0.1, "B" }, { 0, "A" } }, 2, false, "", -1 },
		{ "2D type", 2, { { 0, "A" } }, 0, false, "", -1 },
		{ "valid layers", 0, { { 0.2, "A" }, { 0.001, "B" } }, 0, false, "", -1 },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		newWizard();
		setConstruction(c.m_type, c.m_layers);
		if (c.m_columns > 0)
			columns()->setValue(c.m_columns);
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_EQ(geometryPage()->validatePage(), !c.m_refused);
		if (c.m_refused) {
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_className, "QMessageBox");
			EXPECT_EQ(script.m_seen[0].m_title, "Invalid layer thickness");
			EXPECT_EQ(script.m_seen[0].m_text, c.m_text);
			EXPECT_EQ(table()->currentRow(), c.m_row);
			EXPECT_EQ(table()->currentColumn(), 0);
		}
		else {
			EXPECT_EQ(script.count(), 0);
		}
	}
}


TEST_F(GeometryPage, ZeroLayerKeepsTheAssistantOnTheGeometryPage) {
	const HyrWizardSeed seed = wallSeed({ { 0.2, "A" }, { 0, "A" } });
	HYGRION::Project project;
	std::vector<int> ids;
	const bool accepted = test::runWizard(*m_wizard, project, [&ids](HyrNewProjectWizardDialog & w) {
		for (int i = 0; i < 5; ++i)
			test::click(w, QWizard::NextButton);
		ids.push_back(w.currentId());
		// refused with the box (answered below): the page stays
		test::click(w, QWizard::NextButton);
		ids.push_back(w.currentId());
		// mended through the editor: on to the interfaces
		test::editLayer(qobject_cast<HyrNewProjectWPGeometry *>(w.currentPage()), 1, 0.05, "");
		test::click(w, QWizard::NextButton);
		ids.push_back(w.currentId());
		test::click(w, QWizard::CancelButton);
	}, &seed, { test::click(QMessageBox::Ok) });
	EXPECT_FALSE(accepted);
	EXPECT_EQ(ids, std::vector<int>({ 5, 5, 6 }));
}


// Return in the layer table leaves the assistant on the page, which would otherwise take it for
// its default button (Next): in an editor it ends the edit with the value shown (a thickness
// typed, a material chosen reach their layers; the editor closes), on a cell it does nothing.
TEST_F(GeometryPage, ReturnInTheTableEndsTheEditAndKeepsThePage) {
	const HyrWizardSeed seed = wallSeed({ { 0.2, "A" }, { 0.1, "A" } });
	HYGRION::Project project;
	std::vector<int> ids;
	std::vector<std::string> layers;
	test::runWizard(*m_wizard, project, [&](HyrNewProjectWizardDialog & w) {
		for (int i = 0; i < 5; ++i)
			test::click(w, QWizard::NextButton);
		ids.push_back(w.currentId());
		HyrNewProjectWPGeometry * page = qobject_cast<HyrNewProjectWPGeometry *>(w.currentPage());
		ASSERT_NE(page, nullptr);
		page->setMaterials(materialsAB());
		QTableWidget * layerTable = page->findChild<QTableWidget *>("tableWidgetLayers");
		for (int column : { 0, 1 }) {
			const QModelIndex index = layerTable->model()->index(column == 0 ? 1 : 0, column);
			layerTable->setCurrentIndex(index);
			layerTable->edit(index);
			QWidget * editor = layerTable->indexWidget(index);
			ASSERT_NE(editor, nullptr) << column;
			QWidget * typedInto = editor;
			if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor)) {
				// typed, not yet read: Return reads it
				QLineEdit * line = spin->findChild<QLineEdit *>();
				ASSERT_NE(line, nullptr);
				line->selectAll();
				QTest::keyClicks(line, QtVela::Locale().toString(0.365, 'f', 3));
				typedInto = line;
			}
			else if (QComboBox * combo = qobject_cast<QComboBox *>(editor)) {
				combo->setCurrentIndex(combo->findText("B"));
			}
			QTest::keyClick(typedInto, Qt::Key_Return);
			QCoreApplication::processEvents();
			ids.push_back(w.currentId());
			EXPECT_EQ(layerTable->indexWidget(index), nullptr) << column;
		}
		// on the cell, without editor: Return and the keypad's Enter
		layerTable->setFocus();
		QTest::keyClick(layerTable, Qt::Key_Return);
		ids.push_back(w.currentId());
		QTest::keyClick(layerTable, Qt::Key_Enter, Qt::KeypadModifier);
		ids.push_back(w.currentId());
		for (const HyrNewProjectLayer & l : page->layers())
			layers.push_back(QString::number(l.m_thickness).toStdString() + "|" + l.m_materialName);
		test::click(w, QWizard::CancelButton);
	}, &seed);
	EXPECT_EQ(ids, std::vector<int>({ 5, 5, 5, 5, 5 }));
	EXPECT_EQ(layers, std::vector<std::string>({ "0.2|B", "0.365|A" }));
}


TEST_F(GeometryPage, StoreGeometryByType) {
	using Layers = std::vector<HyrNewProjectLayer>;
	const Layers AB = { { 0.2, "A" }, { 0.05, "B" } };
	struct Case {
		const char *				m_title;
		int							m_type;
		Layers						m_layers;
		int							m_columns;			// 0: as setLayers() sets it
		int							m_rows;
		bool						m_discretise;
		bool						m_pageMaterials;
		std::vector<double>			m_x;
		std::vector<double>			m_y;
		std::vector<double>			m_z;
		std::vector<std::string>	m_assignments;
	};
	const Case CASES[] = {
		{ "wall", 0, AB, 0, 0, false, true, { 0.2, 0.05 }, { 1 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0" } },
		// the first layer lies on top
		{ "floor", 1, AB, 0, 0, false, true, { 1 }, { 0.05, 0.2 }, { 1 },
		  { "Material Element A 0 1 0 0 1 0", "Material Element B 0 0 0 0 0 0" } },
		{ "2D rotation-symmetric", 4, AB, 0, 0, false, true, { 0.2, 0.05 }, { 1 }, { 0 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0" } },
		// nothing to refine towards: no neighbour layer and no interface on either side
		{ "one layer without interfaces", 0, { { 0.3, "A" } }, 0, 0, true, true, { 0.3 }, { 1 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0" } },
		{ "no materials on the page: not discretised", 0, AB, 0, 0, true, false, { 0.2, 0.05 }, { 1 }, { 1 },
		  { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0" } },
		{ "columns lowered 3 -> 2", 0, { { 0.2, "A" }, { 0.05, "B" }, { 0.3, "A" } }, 2, 0, false, true,
		  { 0.2, 0.05 }, { 1 }, { 1 }, { "Material Element A 0 0 0 0 0 0", "Material Element B 1 0 0 1 0 0" } },
		{ "layer without material", 0, { { 0.1, "A" }, { 0.02, "" }, { 0.1, "B" } }, 0, 0, false, true,
		  { 0.1, 0.02, 0.1 }, { 1 }, { 1 }, { "Material Element A 0 0 0 0 0 0", "Material Element B 2 0 0 2 0 0" } },
		{ "2D without construction", 2, AB, 3, 2, true, true, { 0.1, 0.1, 0.1 }, { 0.1, 0.1 }, { 1 }, {} },
		{ "3D", 3, AB, 1, 4, false, true, { 0.1 }, { 0.1, 0.1, 0.1, 0.1 }, { 1 }, {} },
		{ "3D rotation-symmetric", 5, AB, 2, 1, false, true, { 0.1, 0.1 }, { 0.1 }, { 0 }, {} },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		newWizard();
		setConstruction(c.m_type, c.m_layers);
		if (!c.m_pageMaterials)
			geometryPage()->setMaterials({});
		if (c.m_columns > 0)
			columns()->setValue(c.m_columns);
		if (c.m_rows > 0)
			rows()->setValue(c.m_rows);
		discretisation()->setChecked(c.m_discretise);
		HYGRION::Project p;
		p.m_materials.m_materialReferences = materialsAB();
		// earlier values are replaced, earlier assignments stay
		p.m_discretization.m_xSteps.m_data = { 5, 5, 5, 5 };
		geometryPage()->storeGeometry(p.m_discretization, p.m_assignments, p.m_materials);
		geometryPage()->applyDiscretisation(p.m_discretization, p.m_assignments, p.m_materials);
		EXPECT_EQ(steps(p.m_discretization.m_xSteps), c.m_x);
		EXPECT_EQ(steps(p.m_discretization.m_ySteps), c.m_y);
		EXPECT_EQ(steps(p.m_discretization.m_zSteps), c.m_z);
		EXPECT_EQ(assignmentTexts(p), c.m_assignments);
		// names and units of the step lists stay
		EXPECT_EQ(p.m_discretization.m_xSteps.m_unit.name(), "m");
		EXPECT_NO_THROW(p.m_discretization.checkParameters());
		EXPECT_NO_THROW(p.m_assignments.checkParameters(p.m_discretization));
	}
}


TEST_F(GeometryPage, DiscretisedWallCarriesInterfacesAndOutputs) {
	// the wall of 0.2 m of A and 0.05 m of B, discretised after the default interfaces were assigned
	setConstruction(0, { { 0.2, "A" }, { 0.05, "B" } });
	for (const HYGRION::MaterialReference & ref : materialsAB())
		materialsPage()->materialAdded(ref);
	HYGRION::Project p;
	ASSERT_TRUE(test::runWizard(*m_wizard, p, [](HyrNewProjectWizardDialog & w) { w.accept(); }));

	const std::vector<double> x = steps(p.m_discretization.m_xSteps);
	// Layer A, refined at both ends from 1 mm growing by 1.3: widths 0.001*1.3^k, k = 0..11 (the
	// 13th would be 0.0233 m > 0.02 m), 0.07433 m per end; the remaining 0.05134 m are split
	// into 3 steps of at most 0.02 m: 12 + 12 + 3 = 27 columns. Layer B adds 17 columns.
	ASSERT_EQ(x.size(), 44u);
	EXPECT_DOUBLE_EQ(x[0], 0.001);
	EXPECT_DOUBLE_EQ(x[1], 0.0013);
	EXPECT_DOUBLE_EQ(x[2], 0.00169);
	EXPECT_NEAR(std::accumulate(x.begin(), x.begin() + 27, 0.0), 0.2, 1e-12);
	EXPECT_NEAR(std::accumulate(x.begin() + 27, x.end(), 0.0), 0.05, 1e-12);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.25, 1e-12);
	for (double w : x)
		EXPECT_LE(w, 0.02 + 1e-12);
	// both sides of the layer border are refined as well
	EXPECT_NEAR(x[26], 0.001, 1e-12);
	EXPECT_NEAR(x[27], 0.001, 1e-12);
	EXPECT_NEAR(x[43], 0.001, 1e-12);
	EXPECT_EQ(steps(p.m_discretization.m_ySteps), std::vector<double>({ 1 }));

	const std::vector<std::string> assignments = assignmentTexts(p);
	const std::vector<std::string> expected = {
		"Material Element A 0 0 0 26 0 0",
		"Material Element B 27 0 0 43 0 0",
		"Interface Left Outside 0 0 0 0 0 0",
		"Interface Right Inside 43 0 0 43 0 0",
		"Output Element Temperature profile 0 0 0 43 0 0",
		"Output Element Relative humidity profile 0 0 0 43 0 0",
		"Output Element Moisture content profile 0 0 0 43 0 0",
		"Output Element Moisture content integral 0 0 0 43 0 0",
		"Output Element Surface temperature - outer surface 0 0 0 0 0 0",
		"Output Element Surface temperature - inner surface 43 0 0 43 0 0",
		"Output Element Surface relative humidity - outer surface 0 0 0 0 0 0",
		"Output Element Surface relative humidity - inner surface 43 0 0 43 0 0",
		"Output Left Surface heat flux - outer surface 0 0 0 0 0 0",
		"Output Right Surface heat flux - inner surface 43 0 0 43 0 0",
	};
	EXPECT_EQ(assignments, expected);
	EXPECT_NO_THROW(p.m_assignments.checkParameters(p.m_discretization));
}


TEST_F(GeometryPage, SingleLayerIsDiscretisedAsALayerOfSeveral) {
	// the page's default wall: one layer of 0.1 m of the first material, interfaces on both sides
	geometryPage()->setMaterials(materialsAB());
	for (const HYGRION::MaterialReference & ref : materialsAB())
		materialsPage()->materialAdded(ref);
	ASSERT_EQ(geometryPage()->layers().size(), 1u);
	EXPECT_TRUE(discretisation()->isChecked());
	HYGRION::Project p;
	ASSERT_TRUE(test::runWizard(*m_wizard, p, [](HyrNewProjectWizardDialog & w) { w.accept(); }));

	// Refined from both interfaces: widths 0.001*1.3^k, k = 0..9, 0.0426195 m per side (the 11th
	// step, 0.01379 m, would leave less than two of itself); the 0.014761 m in the middle stay one
	// step (halved they would be narrower than their neighbours): 10 + 1 + 10 = 21 columns.
	const std::vector<double> x = steps(p.m_discretization.m_xSteps);
	ASSERT_EQ(x.size(), 21u);
	double w = 0.001;
	for (int k = 0; k < 10; ++k, w *= 1.3) {
		EXPECT_NEAR(x[k], w, 1e-12) << k;
		EXPECT_NEAR(x[20 - k], w, 1e-12) << k;
	}
	EXPECT_NEAR(x[10], 0.1 - 2*0.001*(std::pow(1.3, 10) - 1)/0.3, 1e-12);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.1, 1e-12);

	const std::vector<std::string> assignments = assignmentTexts(p);
	ASSERT_GE(assignments.size(), 3u);
	EXPECT_EQ(assignments[0], "Material Element A 0 0 0 20 0 0");
	EXPECT_EQ(assignments[1], "Interface Left Outside 0 0 0 0 0 0");
	EXPECT_EQ(assignments[2], "Interface Right Inside 20 0 0 20 0 0");
	EXPECT_NO_THROW(p.m_assignments.checkParameters(p.m_discretization));
}


TEST_F(GeometryPage, TwoDimensionalConstructionFromTheDialog) {
	HyrNewProjectWPGeometry * page = geometryPage();
	page->setMaterials(materialsAB());
	child<QComboBox>(page, "comboBoxGeometryType")->setCurrentIndex(2);
	QLabel * preview = child<QLabel>(page, "label2DConstructionPreview");

	// cancelled: nothing changes
	run2DDialog([](HyrInput2DConstructionDialog * d) {
		d->applyRectangles({ materialRect("A", 0, 0, 1, 1) });
		d->reject();
	});
	EXPECT_TRUE(page->columnWidths2D().empty());
	EXPECT_TRUE(page->preview2D().isNull());
	EXPECT_TRUE(preview->isHidden());

	// two rectangles side by side, B only in the lower half
	std::vector<std::string> materials;
	run2DDialog([&materials](HyrInput2DConstructionDialog * d) {
		const QListWidget * list = d->findChild<QListWidget *>("listWidget");
		ASSERT_NE(list, nullptr);
		for (int i = 0; i < list->count(); ++i)
			materials.push_back(list->item(i)->text().toStdString());
		d->applyRectangles({ materialRect("A", 0, 0, 0.3, 0.4), materialRect("B", 0.3, 0, 0.1, 0.2) });
		d->onAcceptDialog();
	});
	// the page's materials are offered
	EXPECT_EQ(materials, std::vector<std::string>({ "A", "B", "VOID" }));
	EXPECT_TRUE(test::nearlyEqual(page->columnWidths2D(), { 0.3, 0.1 }));
	EXPECT_TRUE(test::nearlyEqual(page->rowHeights2D(), { 0.2, 0.2 }));
	EXPECT_FALSE(page->preview2D().isNull());
	EXPECT_FALSE(preview->isHidden());
	EXPECT_EQ(columns()->value(), 2);
	EXPECT_EQ(rows()->value(), 2);

	HYGRION::Project p;
	page->storeGeometry(p.m_discretization, p.m_assignments, p.m_materials);
	// the dialog's widths and heights, not the spin boxes' rows x columns of 0.1 m
	EXPECT_EQ(steps(p.m_discretization.m_xSteps), page->columnWidths2D());
	EXPECT_EQ(steps(p.m_discretization.m_ySteps), page->rowHeights2D());
	EXPECT_EQ(steps(p.m_discretization.m_zSteps), std::vector<double>({ 1 }));
	EXPECT_EQ(assignmentTexts(p), std::vector<std::string>({ "Material Element A 0 0 0 0 1 0",
															 "Material Element B 1 0 0 1 0 0" }));

	// opened again it shows the accepted construction; 25 columns: the spin box stops at 20
	std::size_t shown = 0;
	run2DDialog([&shown](HyrInput2DConstructionDialog * d) {
		shown = d->rectangles().size();
		std::vector<HyrInput2DConstructionDialog::MaterialRect> rects;
		for (int i = 0; i < 25; ++i)
			rects.push_back(materialRect(i % 2 == 0 ? "A" : "B", 0.04 * i, 0, 0.04, 0.5));
		d->applyRectangles(rects);
		d->onAcceptDialog();
	});
	EXPECT_EQ(shown, 2u);
	EXPECT_EQ(page->columnWidths2D().size(), 25u);
	EXPECT_EQ(columns()->value(), 20);
	EXPECT_EQ(rows()->value(), 1);
	HYGRION::Project p25;
	page->storeGeometry(p25.m_discretization, p25.m_assignments, p25.m_materials);
	ASSERT_EQ(p25.m_discretization.m_xSteps.size(), 25u);
	EXPECT_NEAR(std::accumulate(p25.m_discretization.m_xSteps.m_data.begin(), p25.m_discretization.m_xSteps.m_data.end(), 0.0),
				1.0, 1e-9);
	// simplified: one rectangle per material and column
	EXPECT_EQ(p25.m_assignments.m_assignmentList.size(), 25u);
	EXPECT_NO_THROW(p25.m_assignments.checkParameters(p25.m_discretization));

	// the result survives type changes, but a layered type does not use it
	child<QComboBox>(page, "comboBoxGeometryType")->setCurrentIndex(0);
	child<QComboBox>(page, "comboBoxGeometryType")->setCurrentIndex(3);
	EXPECT_FALSE(preview->isHidden());
	child<QComboBox>(page, "comboBoxGeometryType")->setCurrentIndex(0);
	HYGRION::Project wall;
	page->storeGeometry(wall.m_discretization, wall.m_assignments, wall.m_materials);
	EXPECT_EQ(wall.m_discretization.m_xSteps.size(), 20u);
	EXPECT_EQ(steps(wall.m_discretization.m_ySteps), std::vector<double>({ 1 }));
	for (const HYGRION::Assignment & a : wall.m_assignments.m_assignmentList)
		EXPECT_EQ(a.m_range.x1, a.m_range.x2);
}


TEST_F(GeometryPage, PreviewFillsTheAreaAboveTheButton) {
	// a page of its own, shown, so that its layout places the area and the button
	HyrNewProjectWPGeometry page;
	page.resize(700, 600);
	page.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
	child<QComboBox>(&page, "comboBoxGeometryType")->setCurrentIndex(2);
	test::ModalScript script({ [](QWidget * w) {
		HyrInput2DConstructionDialog * d = qobject_cast<HyrInput2DConstructionDialog *>(w);
		ASSERT_NE(d, nullptr) << test::describeModal(w);
		d->applyRectangles({ materialRect("Material 1", 0, 0, 2, 1) });
		d->onAcceptDialog();
	} });
	child<QPushButton>(&page, "pushButton2DConstruction")->click();
	ASSERT_EQ(script.classes(), "HyrInput2DConstructionDialog");

	const QWidget * area = child<QWidget>(&page, "widget2DConstructionArea");
	const QPushButton * button = child<QPushButton>(&page, "pushButton2DConstruction");
	QLabel * preview = child<QLabel>(&page, "label2DConstructionPreview");
	for (const QSize & size : { QSize(700, 600), QSize(1000, 800) }) {
		SCOPED_TRACE(size.width());
		page.resize(size);
		QCoreApplication::processEvents();
		ASSERT_TRUE(preview->isVisible());
		// the whole picture can be seen: inside the area, above the button, as wide as the area
		EXPECT_TRUE(area->rect().contains(preview->geometry()));
		EXPECT_LT(preview->geometry().bottom(), button->geometry().top());
		EXPECT_EQ(preview->width(), area->width());
		const QSize picture = preview->pixmap().size();
		EXPECT_TRUE(picture.width() == preview->width() || picture.height() == preview->height());
		EXPECT_LE(picture.width(), preview->width());
		EXPECT_LE(picture.height(), preview->height());
	}
}
