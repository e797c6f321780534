/*
 * Drives the colour map editor as a user does, through its buttons, count box and table, and
 * checks the map that ends up in the model. An edit runs from a widget into the model's map and
 * back into the table, so tests look at both. Stops count from position 0 upwards, but the last
 * one is shown in row 0. Dialogs block the click that opens them, so a Modals object must exist
 * before such a click. Each editor gets a temporary folder, whose map files fill its free preset
 * slots. The last tests cover the colour button and the built-in resources.
 */
#include <deque>
#include <string>
#include <vector>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <KOR_XMLDocument.h>

#include <Chl_ColorEditWidget.h>
#include <Chl_ColorMapEditWidget.h>
#include <Chl_ColorMapFile.h>

#include <TestMessageCapture.h>
#include <TestModalWidgets.h>

#include "FieldModelSupport.h"

/*	The colour map editor: presets, the stop table mirroring the model's map, the actions that
	write a changed map back into the model, and colour-map files.
*/

namespace {

using CHL::ColorMap;
using CHL::ColorMapEditWidget;
using G = CHL::AbstractColorGridSeriesModel;
using V = CHL::AbstractVectorFieldSeriesModel;

/*! A colour grid whose range computation is counted. */
class CountingGridModel : public test::GridModel {
public:
	// Only counts: the range set by a test stays as it is, so the labels after a calculation are
	// known in advance.
	void calculateGlobalMinMax() override { ++m_calculations; }
	int m_calculations = 0;
};

/*! A vector field whose range computation is counted. */
class CountingFieldModel : public test::FieldModel {
public:
	void calculateGlobalMinMax() override { ++m_calculations; }
	int m_calculations = 0;
};

/*! Answers the modal windows while it lives: a file dialog with the next queued name (an empty
	name cancels), a colour dialog is cancelled, a message box recorded ("title|text") and closed.
	Anything else is recorded as unexpected and closed, so that nothing hangs.
*/
class Modals {
public:
	// A click that opens a dialog runs a nested event loop and returns only when the dialog is
	// closed. The timer fires inside that loop, where poll() can close the window. Without a
	// Modals object such a click would hang the test.
	Modals() {
		m_timer.setInterval(10);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}
	// Taken from the front, one per file dialog. When the queue is empty the dialog is cancelled.
	std::deque<QString>			m_fileNames;
	std::vector<std::string>	m_boxes;
	int							m_fileDialogs = 0;
	int							m_colorDialogs = 0;

private:
	void poll() {
		QWidget * w = test::visibleModalWidget();
		if (w == nullptr)
			return;
		if (QFileDialog * dlg = qobject_cast<QFileDialog *>(w)) {
			++m_fileDialogs;
			const QString name = m_fileNames.empty() ? QString() : m_fileNames.front();
			if (!m_fileNames.empty())
				m_fileNames.pop_front();
			if (name.isEmpty()) {
				dlg->reject();
				return;
			}
			test::typeFileName(dlg, name);
			// QFileDialog declares accept() protected; calling it through the public
			// QDialog::accept() still runs the override, with its checks of the name.
			static_cast<QDialog *>(dlg)->accept();
			// A dialog that is still visible has refused the name. It is recorded and rejected,
			// since the nested loop would go on otherwise.
			if (dlg->isVisible()) {
				m_boxes.push_back("file dialog refused " + name.toStdString());
				dlg->reject();
			}
		}
		else if (QColorDialog * dlg = qobject_cast<QColorDialog *>(w)) {
			++m_colorDialogs;
			// Another colour is made current before cancelling, so that a widget that took it in
			// spite of the cancellation would be found out.
			dlg->setCurrentColor(Qt::yellow);
			dlg->reject();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			m_boxes.push_back((box->windowTitle() + "|" + box->text()).toStdString());
			box->done(QMessageBox::Ok);
		}
		else {
			m_boxes.push_back(std::string("unexpected ") + w->metaObject()->className());
			test::closeModal(w);
		}
	}
	// Declared last and so destroyed first: no tick can reach poll() after the lists it writes to
	// are gone.
	QTimer	m_timer;
};

QToolButton * presetButton(ColorMapEditWidget & e, int number) {
	// The number counts from 1, presetName() counts from 0: button 6 belongs to presetName(5), the
	// first slot after the five built-in presets.
	return e.findChild<QToolButton *>(QString("toolButtonPreset%1").arg(number));
}

QTableWidget * table(ColorMapEditWidget & e) {
	// Column 0 shows the colour as its background, column 1 the value. Stop i of n is in row n - 1
	// - i.
	return e.findChild<QTableWidget *>("stopPointTable");
}

QSpinBox * countBox(ColorMapEditWidget & e) {
	// Holds the number of intervals, one less than the number of stops.
	return e.findChild<QSpinBox *>("spinBoxCount");
}

void click(ColorMapEditWidget & e, const char * name) {
	// ASSERT_NE leaves only this helper when the button is missing; the test itself goes on with
	// the failure recorded.
	QPushButton * b = e.findChild<QPushButton *>(name);
	ASSERT_NE(b, nullptr) << name;
	b->click();
}

ColorMap mapOf(const CHL::AbstractChartModel & m, int role = G::ColorGridColorMap) {
	// Reads the map afresh, so it must be called again after an action. A value of another type
	// would give a default map with its eleven stops, not an error.
	return m.seriesData(0, role).value<ColorMap>();
}

/*! "position colour" of each stop, for comparisons with a readable failure. */
std::vector<std::string> stopTexts(const QList<ColorMap::ColorStop> & stops) {
	std::vector<std::string> texts;
	for (const ColorMap::ColorStop & s : stops)
		texts.push_back(QString("%1 %2").arg(s.position).arg(s.color.name()).toStdString());
	return texts;
}

/*! A linear map of the given colours at the given positions, with or without original stops. */
ColorMap makeMap(const std::vector<std::pair<double, const char *>> & stops, bool asOriginal) {
	ColorMap map;
	// The constructor fills in eleven stops, which would otherwise precede the given ones.
	map.m_linearColorStops.clear();
	map.m_originalColorStops.clear();
	for (const auto & s : stops) {
		map.m_linearColorStops.append(ColorMap::ColorStop(s.first, QColor(s.second)));
		if (asOriginal)
			map.m_originalColorStops.append(ColorMap::ColorStop(s.first, QColor(s.second)));
	}
	return map;
}

void writeFile(const QString & path, const std::string & text) {
	// The file is flushed and closed when f goes out of scope, so it is complete for an editor
	// created after the call.
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
	f.write(text.data(), static_cast<qint64>(text.size()));
}

std::string readFile(const QString & path) {
	QFile f(path);
	// A missing file gives the same result as an empty one, so comparing two results says nothing
	// unless the files are known to exist.
	if (!f.open(QIODevice::ReadOnly))
		return std::string();
	return f.readAll().toStdString();
}

/*! The colour of pixel (0, y) of a button's icon at 32 x 32. */
QColor iconRow(QToolButton * b, int y) {
	return b->icon().pixmap(32, 32).toImage().pixelColor(0, y);
}

/*! A colour grid model showing 'map' over the fixed range (minimum, maximum). */
void prepare(test::GridModel & m, const ColorMap & map, double minimum = 0, double maximum = 1) {
	// After this, position 0 is labelled with the minimum and position 1 with the maximum: over 0
	// to 50, the stop at 0.1 reads 5. Automatic scaling is turned off so that the given limits
	// hold.
	m.setSeriesData(QVariant::fromValue(map), 0, G::ColorGridColorMap);
	m.setSeriesData(false, 0, G::ColorGridAutoScale);
	m.setSeriesData(minimum, 0, G::ColorGridMinimumZ);
	m.setSeriesData(maximum, 0, G::ColorGridMaximumZ);
}

} // namespace


TEST(ColorMapEditWidget, NewEditorHasBuiltInPresetsAndEmptySlots) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(editor.presetName(i), QString("built-in:%1").arg(i + 1));
		EXPECT_FALSE(presetButton(editor, i + 1)->icon().isNull()) << i;
	}
	for (int i = 5; i < ColorMapEditWidget::PRESET_COUNT; ++i) {
		EXPECT_TRUE(editor.presetName(i).isEmpty()) << i;
		EXPECT_TRUE(presetButton(editor, i + 1)->icon().isNull()) << i;
	}
	EXPECT_TRUE(editor.fileColorMaps().isEmpty());

	// icon rows are the stops of the 32-interval map, position 0 at the top: preset 1 starts
	// at its first colour; preset 4 (white to black in HSV) has value 1 - 31/32 in row 31
	EXPECT_EQ(iconRow(presetButton(editor, 1), 0).name(), "#4c00e5");
	EXPECT_EQ(iconRow(presetButton(editor, 4), 0).name(), "#ffffff");
	// The 33 stops of 32 intervals meet only rows 0 to 31, so the last stop has no row. Row 31 has
	// value 1/32: 255 / 32 = 7.97, rounded to 0x08.
	EXPECT_EQ(iconRow(presetButton(editor, 4), 31).name(), "#080808");
	EXPECT_EQ(iconRow(presetButton(editor, 5), 0).name(), "#63d6ff");

	// an empty slot explains itself and changes nothing
	test::GridModel model;
	const ColorMap before = makeMap({{0, "#112233"}, {1, "#445566"}}, false);
	prepare(model, before);
	editor.setModel(&model);
	{
		Modals modals;
		// Buttons 6 and 14 are the first and the last slot without a built-in preset.
		presetButton(editor, 6)->click();
		presetButton(editor, 14)->click();
		ASSERT_EQ(modals.m_boxes.size(), 2u);
		const std::string expected = "|This preset is currently unused. You may save a color map in directory "
			+ dir.path().toStdString() + " to fill this slot.";
		EXPECT_EQ(modals.m_boxes[0], expected);
		EXPECT_EQ(modals.m_boxes[1], expected);
	}
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops), stopTexts(before.m_linearColorStops));
}


TEST(ColorMapEditWidget, ColorMapFilesFillTheFreeSlotsInTextOrder) {
	QTemporaryDir dir;
	const ColorMap withOriginal = makeMap({{0, "#000000"}, {1, "#ffffff"}}, true);
	const ColorMap plain = makeMap({{0, "#ff0000"}, {0.5, "#00ff00"}, {1, "#0000ff"}}, false);
	// written in reverse order; a text file and a non-XML colour-map file beside them
	writeFile(dir.filePath("zz_broken.t4colormap"), "this is no XML");
	// The name alone decides whether a file gets a slot: notes.txt holds a valid map and is
	// ignored, zz_broken.t4colormap holds none and is listed.
	writeFile(dir.filePath("b_plain.t4colormap"), CHL::ColorMapFile::text(plain));
	writeFile(dir.filePath("notes.txt"), CHL::ColorMapFile::text(plain));
	writeFile(dir.filePath("a_grey.t4colormap"), CHL::ColorMapFile::text(withOriginal));

	ColorMapEditWidget editor(nullptr, dir.path());
	EXPECT_EQ(editor.presetName(5), dir.filePath("a_grey.t4colormap"));
	EXPECT_EQ(editor.presetName(6), dir.filePath("b_plain.t4colormap"));
	EXPECT_EQ(editor.presetName(7), dir.filePath("zz_broken.t4colormap"));
	EXPECT_TRUE(editor.presetName(8).isEmpty());
	EXPECT_EQ(editor.fileColorMaps().size(), 3);
	EXPECT_FALSE(presetButton(editor, 6)->icon().isNull());
	EXPECT_TRUE(presetButton(editor, 9)->icon().isNull());

	// a map with original stops is resampled: grey in RGB at 1/4, 1/2, 3/4
	EXPECT_EQ(stopTexts(editor.colorMapFromPreset(5, 4).m_linearColorStops),
			  (std::vector<std::string>{"0 #000000", "0.25 #404040", "0.5 #808080", "0.75 #bfbfbf", "1 #ffffff"}));
	// one without is taken as stored, whatever the count
	EXPECT_EQ(stopTexts(editor.colorMapFromPreset(6, 20).m_linearColorStops), stopTexts(plain.m_linearColorStops));
	// the text that is no XML stands for the default red-to-blue map
	EXPECT_EQ(stopTexts(editor.colorMapFromPreset(7, 3).m_linearColorStops), stopTexts(ColorMap().m_linearColorStops));
	EXPECT_EQ(iconRow(presetButton(editor, 8), 0).name(), "#ff0000");

	// clicking a file preset hands its map to the model
	test::GridModel model;
	editor.setModel(&model);
	// The count is set after setModel(), because binding a model sets the box to that model's
	// interval count, here 10. Four intervals give five stops, with the middle grey at index 2.
	countBox(editor)->setValue(4);
	presetButton(editor, 6)->click();
	EXPECT_EQ(mapOf(model).m_linearColorStops.size(), 5);
	EXPECT_EQ(mapOf(model).m_linearColorStops[2].color.name(), "#808080");
}


TEST(ColorMapEditWidget, TenFilesFillTheNineSlotsAndTheLastIsKept) {
	QTemporaryDir dir;
	for (int i = 0; i < 10; ++i) {
		const QColor c = QColor::fromHsv(30 * i, 255, 255);
		ColorMap map;
		map.setLinearMap(c, Qt::black, 3);
		writeFile(dir.filePath(QString("map%1.t4colormap").arg(i)), CHL::ColorMapFile::text(map));
	}
	ColorMapEditWidget editor(nullptr, dir.path());
	// Slots 5 to 13 take map0 to map8 in the order of their names.
	for (int i = 0; i < 9; ++i)
		EXPECT_EQ(editor.presetName(5 + i), dir.filePath(QString("map%1.t4colormap").arg(i)));
	EXPECT_EQ(editor.fileColorMaps().size(), 10);
	// The tenth file is still in fileColorMaps(), so its map is read and kept although no button
	// shows it.
	EXPECT_TRUE(editor.fileColorMaps().contains(dir.filePath("map9.t4colormap")));
	for (int i = 0; i < ColorMapEditWidget::PRESET_COUNT; ++i)
		EXPECT_NE(editor.presetName(i), dir.filePath("map9.t4colormap"));
}


TEST(ColorMapEditWidget, TableShowsTheStopsTopDownWithTheirValues) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	const ColorMap map;		// eleven stops from red to blue
	ASSERT_EQ(map.m_linearColorStops.size(), 11);
	prepare(model, map, 0, 50);
	editor.setModel(&model);

	QTableWidget * t = table(editor);
	ASSERT_EQ(t->rowCount(), 11);
	EXPECT_EQ(countBox(editor)->value(), 10);
	// the last stop on top: value 50; the first at the bottom: 0; stop 1 (position 0.1) is 5
	EXPECT_EQ(t->item(0, 1)->text(), "50");
	EXPECT_EQ(t->item(0, 1)->data(Qt::UserRole).toDouble(), 50);
	EXPECT_EQ(t->item(10, 1)->text(), "0");
	// Stop 1 of 11 is in row 11 - 1 - 1 = 9. The comparison allows for rounding, because 0.1 has
	// no exact binary form.
	EXPECT_DOUBLE_EQ(t->item(9, 1)->data(Qt::UserRole).toDouble(), 5);
	EXPECT_EQ(t->item(0, 0)->background().color(), map.m_linearColorStops.last().color);
	EXPECT_EQ(t->item(10, 0)->background().color(), map.m_linearColorStops.first().color);
	// Without flags a value cell can be neither selected nor edited; the values follow from the
	// positions and the range.
	for (int r = 0; r < 11; ++r)
		EXPECT_EQ(t->item(r, 1)->flags(), Qt::NoItemFlags) << r;

	// a change of the range in the model refreshes the values
	model.setSeriesData(-10.0, 0, G::ColorGridMinimumZ);
	EXPECT_EQ(t->item(10, 1)->text(), "-10");
	// Row 5 is stop 5 at position 0.5: -10 + 0.5 * 60 = 20.
	EXPECT_DOUBLE_EQ(t->item(5, 1)->data(Qt::UserRole).toDouble(), 20);

	// unbound, the editor no longer follows the model
	editor.setModel(nullptr);
	model.setSeriesData(QVariant::fromValue(makeMap({{0, "#000000"}, {1, "#ffffff"}}, false)), 0, G::ColorGridColorMap);
	// The table keeps its last contents instead of being cleared; two rows would mean that the old
	// model is still connected.
	EXPECT_EQ(t->rowCount(), 11);
}


TEST(ColorMapEditWidget, IntervalCountBlendsOrResamples) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;

	// without original stops: an HSV blend between the end colours, red (hue 0) to blue
	// (hue 240): hue 60 (yellow) at 1/4, 120 (green) at 1/2, 180 (cyan) at 3/4
	ColorMap rgb;
	// Ten intervals to begin with, so that setting 4 is a real change of the count box; a spin box
	// sends no signal for an unchanged value.
	rgb.setLinearMap(QColor("#ff0000"), QColor("#0000ff"), 10);
	prepare(model, rgb);
	editor.setModel(&model);
	countBox(editor)->setValue(4);
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #ff0000", "0.25 #ffff00", "0.5 #00ff00", "0.75 #00ffff", "1 #0000ff"}));
	EXPECT_EQ(table(editor)->rowCount(), 5);

	// with original stops: resampled from them in RGB
	model.setSeriesData(QVariant::fromValue(makeMap({{0, "#000000"}, {0.5, "#ff0000"}, {1, "#ffffff"}}, true)), 0,
						G::ColorGridColorMap);
	// Three stops put into the model from outside set the box to 2, without any action in the
	// editor.
	EXPECT_EQ(countBox(editor)->value(), 2);
	// 0.25 is halfway from black to red, 127.5 rounded to 0x80; 0.75 is halfway from red to white,
	// #ff8080.
	countBox(editor)->setValue(4);
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #000000", "0.25 #800000", "0.5 #ff0000", "0.75 #ff8080", "1 #ffffff"}));
	EXPECT_EQ(mapOf(model).m_originalColorStops.size(), 3);

	// an alpha map has no stops: neither the count nor Generate changes it
	ColorMap alpha;
	alpha.setAlphaMap(QColor("#336699"));
	model.setSeriesData(QVariant::fromValue(alpha), 0, G::ColorGridColorMap);
	EXPECT_EQ(table(editor)->rowCount(), 0);
	countBox(editor)->setValue(7);
	click(editor, "pushButtonGenerateHSVMap");
	EXPECT_EQ(mapOf(model).m_type, ColorMap::AlphaMap);
	EXPECT_TRUE(mapOf(model).m_linearColorStops.isEmpty());
}


TEST(ColorMapEditWidget, GenerateReplacesOriginalStopsByAnHsvMap) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	prepare(model, makeMap({{0, "#ff0000"}, {0.3, "#123456"}, {1, "#0000ff"}}, true));
	editor.setModel(&model);
	// The end hues are 0 and 240, so the middle of the two intervals gets 120. The stop #123456 at
	// 0.3 is lost, and so is the original list: a later change of the count would blend in HSV.
	click(editor, "pushButtonGenerateHSVMap");
	const ColorMap m = mapOf(model);
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
	// two intervals shown: red, green (hue 120), blue
	EXPECT_EQ(stopTexts(m.m_linearColorStops), (std::vector<std::string>{"0 #ff0000", "0.5 #00ff00", "1 #0000ff"}));
}


TEST(ColorMapEditWidget, InvertMirrorsBothStopListsAndTwiceRestores) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	ColorMap map = makeMap({{0, "#000000"}, {0.2, "#ff0000"}, {1, "#ffffff"}}, true);
	map.m_linearColorStops = makeMap({{0, "#000000"}, {0.25, "#00ff00"}, {1, "#ffffff"}}, false).m_linearColorStops;
	prepare(model, map);
	editor.setModel(&model);

	// Mirroring takes position p to 1 - p and reverses the order, so the list still ascends: 0.25
	// becomes 0.75, 0.2 becomes 0.8.
	click(editor, "pushButtonInvertColorMap");
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #ffffff", "0.75 #00ff00", "1 #000000"}));
	EXPECT_EQ(stopTexts(mapOf(model).m_originalColorStops),
			  (std::vector<std::string>{"0 #ffffff", "0.8 #ff0000", "1 #000000"}));
	click(editor, "pushButtonInvertColorMap");
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops), stopTexts(map.m_linearColorStops));
	// 1 - 0.8 is not exactly 0.2 in binary; the comparison works because the texts carry six
	// digits.
	EXPECT_EQ(stopTexts(mapOf(model).m_originalColorStops), stopTexts(map.m_originalColorStops));
}


TEST(ColorMapEditWidget, BuiltInPresetTakesTheIntervalCount) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	editor.setModel(&model);
	countBox(editor)->setValue(2);
	presetButton(editor, 4)->click();
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #ffffff", "0.5 #808080", "1 #000000"}));
	EXPECT_EQ(table(editor)->rowCount(), 3);
	// Row 2 of three is the first stop, white.
	EXPECT_EQ(table(editor)->item(2, 0)->background().color().name(), "#ffffff");
}


TEST(ColorMapEditWidget, EditingARowColorChangesItsStop) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	const ColorMap map = makeMap({{0, "#000000"}, {0.5, "#808080"}, {1, "#ffffff"}}, true);
	prepare(model, map);
	editor.setModel(&model);

	// the stop delegate stores a picked colour as the cell's background
	table(editor)->item(0, 0)->setBackground(QColor("#123456"));
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #000000", "0.5 #808080", "1 #123456"}));
	// The edit touches only the stops in use. That is why the resampling at the end of this test
	// brings back #ffffff.
	EXPECT_EQ(stopTexts(mapOf(model).m_originalColorStops), stopTexts(map.m_originalColorStops));
	table(editor)->item(2, 0)->setBackground(QColor("#abcdef"));
	EXPECT_EQ(mapOf(model).m_linearColorStops.first().color.name(), "#abcdef");
	EXPECT_EQ(table(editor)->item(2, 0)->background().color().name(), "#abcdef");
	// a new count resamples the original stops and drops the edits
	countBox(editor)->setValue(4);
	EXPECT_EQ(mapOf(model).m_linearColorStops.last().color.name(), "#ffffff");
}


TEST(ColorMapEditWidget, SaveNamesTheFileAndWritesTheMap) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	ColorMap map = makeMap({{0, "#000000"}, {0.4, "#ff8000"}, {1, "#ffffff"}}, true);
	// The stops in use and the original stops differ, two against three, so a file that held only
	// one list would fail the comparison below.
	map.m_linearColorStops = makeMap({{0, "#000000"}, {1, "#ffffff"}}, false).m_linearColorStops;
	prepare(model, map);
	editor.setModel(&model);

	struct Case { const char * typed; const char * written; };
	// The suffix is added unless the name already ends in exactly .t4colormap; the comparison
	// respects case, so upper.T4COLORMAP gets a second one.
	const Case cases[] = {
		{"map", "map.t4colormap"},
		{"map.txt", "map.txt.t4colormap"},
		{"other.t4colormap", "other.t4colormap"},
		{"upper.T4COLORMAP", "upper.T4COLORMAP.t4colormap"},
	};
	for (const Case & c : cases) {
		Modals modals;
		modals.m_fileNames.push_back(dir.filePath(c.typed));
		click(editor, "buttonSaveMap");
		EXPECT_EQ(modals.m_fileDialogs, 1) << c.typed;
		EXPECT_TRUE(modals.m_boxes.empty()) << c.typed << ": " << (modals.m_boxes.empty() ? "" : modals.m_boxes[0]);
		EXPECT_TRUE(QFile::exists(dir.filePath(c.written))) << c.typed;
	}
	EXPECT_FALSE(QFile::exists(dir.filePath("map")));
	EXPECT_FALSE(QFile::exists(dir.filePath("other.t4colormap.t4colormap")));

	// declaration, root with only the version, the map; checked by hand against the writer
	const std::string text = readFile(dir.filePath("map.t4colormap"));
	EXPECT_EQ(text.substr(0, text.find("<ColorMap>")),
			  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PlotwiseColorMap fileVersion=\"1.0\">\n    ");
	EXPECT_NE(text.find("<OriginalColorStops>"), std::string::npos);
	ColorMap back;
	back.setAlphaMap(Qt::red);
	ASSERT_TRUE(CHL::ColorMapFile::read(dir.filePath("map.t4colormap"), back, "[test]"));
	EXPECT_EQ(back.m_type, ColorMap::LinearMap);
	EXPECT_EQ(back.m_alphaColor, map.m_alphaColor);
	EXPECT_EQ(stopTexts(back.m_linearColorStops), stopTexts(map.m_linearColorStops));
	EXPECT_EQ(stopTexts(back.m_originalColorStops), stopTexts(map.m_originalColorStops));

	// a cancelled dialog writes nothing; the model never changes
	const QStringList before = QDir(dir.path()).entryList(QDir::Files);
	{
		Modals modals;
		// No name is queued, so Modals cancels the dialog.
		click(editor, "buttonSaveMap");
		EXPECT_EQ(modals.m_fileDialogs, 1);
	}
	// A new QDir is used for each listing, because a QDir object may keep the entries it has
	// already read.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops), stopTexts(map.m_linearColorStops));
}


TEST(ColorMapEditWidget, SaveIntoAMissingFolderFailsVisiblyAndLeavesNoFile) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	editor.setModel(&model);
	const QString target = dir.filePath("missing/map.t4colormap");
	test::MessageCapture log;
	Modals modals;
	modals.m_fileNames.push_back(target);
	click(editor, "buttonSaveMap");
	ASSERT_EQ(modals.m_boxes.size(), 1u);
	EXPECT_EQ(modals.m_boxes[0], "File error|Writing the color map to file '" + target.toStdString() + "' failed.");
	EXPECT_EQ(log.count(KOR::MSG_ERROR), 1u);
	EXPECT_FALSE(QFile::exists(target));
	// Saving does not create the folders of the path.
	EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}


TEST(ColorMapEditWidget, LoadedMapsAreFittedToTheShownCount) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	editor.setModel(&model);
	ASSERT_EQ(countBox(editor)->value(), 10);
	// Both loads below must keep this 4 rather than follow the two or three stops in the files.
	countBox(editor)->setValue(4);

	// with original stops: resampled to the count shown before loading
	const QString grey = dir.filePath("grey.t4colormap");
	writeFile(grey, CHL::ColorMapFile::text(makeMap({{0, "#000000"}, {1, "#ffffff"}}, true)));
	// without: an HSV map between its end colours
	const QString plain = dir.filePath("plain.t4colormap");
	writeFile(plain, CHL::ColorMapFile::text(makeMap({{0, "#ff0000"}, {0.1, "#123456"}, {1, "#0000ff"}}, false)));
	{
		Modals modals;
		modals.m_fileNames.push_back(grey);
		click(editor, "buttonLoadMap");
		EXPECT_TRUE(modals.m_boxes.empty());
	}
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #000000", "0.25 #404040", "0.5 #808080", "0.75 #bfbfbf", "1 #ffffff"}));
	{
		Modals modals;
		modals.m_fileNames.push_back(plain);
		click(editor, "buttonLoadMap");
		EXPECT_TRUE(modals.m_boxes.empty());
	}
	// #123456 at 0.1 does not appear: only the end colours are used when a loaded map has no
	// original stops.
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops),
			  (std::vector<std::string>{"0 #ff0000", "0.25 #ffff00", "0.5 #00ff00", "0.75 #00ffff", "1 #0000ff"}));
}


TEST(ColorMapEditWidget, RefusedFilesAreReportedAndChangeNothing) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	test::GridModel model;
	const ColorMap before = makeMap({{0, "#010203"}, {1, "#040506"}}, false);
	prepare(model, before);
	editor.setModel(&model);

	// The logged text is searched for as a part of a message, so the path and the details that
	// follow it are not compared.
	struct Case { const char * file; std::string content; const char * logged; };
	const Case cases[] = {
		{"text.t4colormap", "\n\nno XML at all", "Error in line 3 of file '"},
		{"blank.t4colormap", "", "Error in line 1 of file '"},
		{"broken.t4colormap", "<PlotwiseColorMap>\n<ColorMap>\n</PlotwiseColorMap>", "Error in line "},
		{"root.t4colormap", "<?xml version=\"1.0\"?>\n<ColorMap><Type>AlphaMap</Type></ColorMap>\n",
		 "Expected PlotwiseColorMap as root node in XML file."},
		{"nomap.t4colormap", "<PlotwiseColorMap fileVersion=\"1.0\"><Other/></PlotwiseColorMap>",
		 "Expected top-level 'ColorMap' element."},
		{"stop.t4colormap", "<PlotwiseColorMap><ColorMap><ColorStops>"
		 "<ColorStop index=\"0\" position=\"0.5\" color=\"#ffffff\"/>"
		 "<ColorStop index=\"1\" position=\"0.2\" color=\"#000000\"/>"
		 "</ColorStops></ColorMap></PlotwiseColorMap>",
		 "Error reading ColorMap."},
	};
	for (const Case & c : cases) {
		const QString path = dir.filePath(c.file);
		writeFile(path, c.content);
		test::MessageCapture log;
		Modals modals;
		modals.m_fileNames.push_back(path);
		click(editor, "buttonLoadMap");
		ASSERT_EQ(modals.m_boxes.size(), 1u) << c.file;
		EXPECT_EQ(modals.m_boxes[0], "File error|Reading the color map from file '" + path.toStdString()
				  + "' failed. See the log file for details.");
		bool found = false;
		for (const auto & e : log.m_entries)
			if (e.type == KOR::MSG_ERROR && e.text.find(c.logged) != std::string::npos)
				found = true;
		EXPECT_TRUE(found) << c.file;
		EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops), stopTexts(before.m_linearColorStops)) << c.file;
	}

	// a document without root element is passed over silently
	const QString empty = dir.filePath("empty.t4colormap");
	writeFile(empty, "<?xml version=\"1.0\"?>\n<!-- nothing -->\n");
	Modals modals;
	modals.m_fileNames.push_back(empty);
	click(editor, "buttonLoadMap");
	// One dialog and no box mean that the name was accepted and the file passed over; without the
	// dialog count, a dead button would pass too.
	EXPECT_EQ(modals.m_fileDialogs, 1);
	EXPECT_TRUE(modals.m_boxes.empty());
	EXPECT_EQ(stopTexts(mapOf(model).m_linearColorStops), stopTexts(before.m_linearColorStops));
}


TEST(ColorMapEditWidget, CalculateFixesTheComputedRange) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());

	CountingGridModel grid;
	// The test depends on a model that starts with automatic scaling, or switching it off could
	// not be seen.
	ASSERT_TRUE(grid.seriesData(0, G::ColorGridAutoScale).toBool());
	editor.setModel(&grid);
	click(editor, "buttonCalculate");
	EXPECT_EQ(grid.m_calculations, 1);
	// The button computes the range once and then turns automatic scaling off, so the result stays
	// as a fixed range.
	EXPECT_FALSE(grid.seriesData(0, G::ColorGridAutoScale).toBool());

	// a vector field: its own roles; the magnitude range labels the stops
	CountingFieldModel field;
	field.setSeriesData(QVariant::fromValue(makeMap({{0, "#000000"}, {1, "#ffffff"}}, false)), 0, V::VectorFieldColorMap);
	field.setSeriesData(false, 0, V::VectorFieldAutoScale);
	field.setSeriesData(2.0, 0, V::VectorFieldMinimumMagnitude);
	field.setSeriesData(4.0, 0, V::VectorFieldMaximumMagnitude);
	// Scaling was off while the limits were set and is turned on again here, so that the button
	// has something to switch off.
	field.setSeriesData(true, 0, V::VectorFieldAutoScale);
	editor.setModel(&field);
	ASSERT_EQ(table(editor)->rowCount(), 2);
	click(editor, "buttonCalculate");
	EXPECT_EQ(field.m_calculations, 1);
	// The first model is no longer bound, so its count stays at 1.
	EXPECT_EQ(grid.m_calculations, 1);
	EXPECT_FALSE(field.seriesData(0, V::VectorFieldAutoScale).toBool());
	EXPECT_EQ(table(editor)->item(0, 1)->text(), "4");
	EXPECT_EQ(table(editor)->item(1, 1)->text(), "2");
	countBox(editor)->setValue(4);
	EXPECT_EQ(mapOf(field, V::VectorFieldColorMap).m_linearColorStops.size(), 5);
	// Only the bound model gets the new count; the grid keeps its default eleven stops.
	EXPECT_EQ(mapOf(grid).m_linearColorStops.size(), 11);
}


TEST(ColorMapEditWidget, WithoutModelNothingHappens) {
	QTemporaryDir dir;
	ColorMapEditWidget editor(nullptr, dir.path());
	Modals modals;
	for (const char * name : {"buttonCalculate", "pushButtonGenerateHSVMap", "pushButtonInvertColorMap",
							  "buttonSaveMap", "buttonLoadMap"})
		click(editor, name);
	countBox(editor)->setValue(5);
	presetButton(editor, 2)->click();
	// Without a model, load and save do not even open a dialog.
	EXPECT_EQ(modals.m_fileDialogs, 0);
	EXPECT_TRUE(modals.m_boxes.empty());
	EXPECT_EQ(table(editor)->rowCount(), 0);

	// a model deleted while bound unbinds the editor
	auto * model = new test::GridModel;
	editor.setModel(model);
	EXPECT_EQ(table(editor)->rowCount(), 11);
	// Deleting the model must clear the editor's link to it; the two clicks that follow would
	// otherwise use freed memory.
	delete model;
	click(editor, "pushButtonInvertColorMap");
	presetButton(editor, 1)->click();
	EXPECT_TRUE(modals.m_boxes.empty());
}


TEST(ColorEditWidget, ColorRoundTripAndCancelledDialog) {
	CHL::ColorEditWidget w("Arrows:");
	// The meta object carries this name only if the class itself has the Q_OBJECT macro; otherwise
	// it would report a base class.
	EXPECT_STREQ(w.metaObject()->className(), "CHL::ColorEditWidget");
	// The platform's own colour dialog might not be a Qt window that Modals can find and close.
	w.setDontUseNativeDialog(true);
	w.setColor(QColor("#2a7f3c"));
	EXPECT_EQ(w.color(), QColor("#2a7f3c"));

	QSignalSpy selected(&w, &CHL::ColorEditWidget::colorSelected);
	Modals modals;
	w.findChild<QPushButton *>()->click();
	EXPECT_EQ(modals.m_colorDialogs, 1);
	EXPECT_EQ(selected.count(), 0);
	EXPECT_EQ(w.color(), QColor("#2a7f3c"));
}


TEST(ColorMapResources, LibraryHoldsThePresetIconsAndColorMapFiles) {
	// gradients of their names, the first colour in the top row
	struct Icon { const char * name; const char * top; const char * bottom; };
	const Icon icons[] = {{"red_yellow_blue.png", "#ff0000", "#0000ff"}, {"red_purple_blue.png", "#ff0000", "#0000ff"},
						  {"black_gray_white.png", "#000000", "#ffffff"}, {"blue_yellow_red.png", "#0000ff", "#ff0000"}};
	for (const Icon & i : icons) {
		const QImage image(QString(":/ColorMapPresets/") + i.name);
		// Asserted first: a missing resource gives a null image, in which the pixels (0, 0) and
		// (31, 31) do not exist.
		ASSERT_EQ(image.size(), QSize(32, 32)) << i.name;
		EXPECT_EQ(image.pixelColor(0, 0).name(), i.top) << i.name;
		EXPECT_EQ(image.pixelColor(31, 31).name(), i.bottom) << i.name;
	}

	// end colours as their designers published them (viridis, plasma, turbo) or as the maps are
	// defined (jet: dark blue 0.5 to dark red 0.5; rainbow: hue 270 to red; Spectral: ColorBrewer's
	// eleven-class ends)
	struct Map { const char * name; const char * first; const char * last; };
	const Map maps[] = {{"jet", "#000080", "#800000"}, {"plasma", "#0d0887", "#f0f921"}, {"rainbow", "#8000ff", "#ff0000"},
						{"Spectral", "#9e0142", "#5e4fa2"}, {"turbo", "#30123b", "#7a0403"}, {"viridis", "#440154", "#fde725"}};
	for (const Map & m : maps) {
		// The number in a file name is its count of stops; 0 stands for the name without a number,
		// which holds 300.
		for (int n : {30, 50, 100, 300, 0}) {
			const QString name = n == 0 ? QString("%1.t4colormap").arg(m.name) : QString("%1_%2.t4colormap").arg(m.name).arg(n);
			SCOPED_TRACE(name.toStdString());
			ColorMap map;
			ASSERT_TRUE(CHL::ColorMapFile::read(":/PlotwiseColormaps/" + name, map, "[test]"));
			const int count = n == 0 ? 300 : n;
			ASSERT_EQ(map.m_linearColorStops.size(), count);
			EXPECT_TRUE(map.m_originalColorStops.isEmpty());
			EXPECT_EQ(map.m_type, ColorMap::LinearMap);
			EXPECT_EQ(map.m_alphaColor.name(), "#000000");
			// The stops are evenly spaced: of 30, stop 1 lies at 1/29 = 0.0344828. The tolerance
			// of 5e-6 leaves room for rounded decimals in the files.
			for (int k = 0; k < count; ++k)
				EXPECT_NEAR(map.m_linearColorStops[k].position, static_cast<double>(k) / (count - 1), 5e-6) << k;
			EXPECT_EQ(map.m_linearColorStops.first().color.name(), m.first);
			EXPECT_EQ(map.m_linearColorStops.last().color.name(), m.last);
		}
		// The unnumbered file equals the one with 300 stops, byte for byte. Both were read
		// successfully in the loop above, so two empty strings cannot pass here.
		EXPECT_EQ(readFile(QString(":/PlotwiseColormaps/%1.t4colormap").arg(m.name)),
				  readFile(QString(":/PlotwiseColormaps/%1_300.t4colormap").arg(m.name)));
	}
}
