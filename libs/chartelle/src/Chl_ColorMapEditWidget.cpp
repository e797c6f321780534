/*
 * Edits the colour map of series 0 of a colour-grid or vector-field model through a stop table, an
 * interval count, preset buttons and map files. The model holds the map: each action reads it or
 * builds a new one, changes that copy and writes it back with storeColorMap(), and the model's
 * signals lead to setProperties(), which refills the table. setModel() picks the data roles that
 * fit the chart type, so the actions need not tell the two kinds apart. The preset slots are
 * filled once, in the constructor.
 */
#include "Chl_ColorMapEditWidget.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>
#include <QToolButton>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "Chl_AbstractChartModel.h"
#include "Chl_AbstractColorGridSeriesModel.h"
#include "Chl_AbstractVectorFieldSeriesModel.h"
#include "Chl_ColorMapFile.h"
#include "Chl_StopPointDelegate.h"

#include "ui_Chl_ColorMapEditWidget.h"

namespace CHL {

namespace {

using CGM = AbstractColorGridSeriesModel;
using VFM = AbstractVectorFieldSeriesModel;

const char * const BUILT_IN = "built-in:";
const int BUILT_IN_COUNT = 5;
/*! Colours at positions 0 and 1 of the built-in presets 1 to 5. */
const char * const BUILT_IN_COLORS[BUILT_IN_COUNT][2] = {
	{"#4c00e5", "#ff1900"},
	{"#cfedff", "#000030"},
	{"#00007e", "#ff0004"},
	{"#ffffff", "#000000"},
	{"#63d6ff", "#00007e"}
};
/*! Edge length of the preset icons in pixels. */
const int ICON_SIZE = 32;

/*! The entries below 'directory' whose path contains the colour-map suffix, sorted. */
QStringList colorMapEntries(const QString & directory, QDirIterator::IteratorFlags flags) {
	QStringList paths;
	if (directory.isEmpty())
		return paths;
	QDirIterator it(directory, QDir::Files, flags);
	while (it.hasNext()) {
		const QString path = it.next();
		if (path.contains(QString(".") + ColorMapFile::SUFFIX))
			paths.append(path);
	}
	// Sorting makes the assignment of files to preset slots independent of the order in which the
	// directory lists them.
	paths.sort(Qt::CaseSensitive);
	return paths;
}

/*! The preset icon of 'map': row y (0 at the top) in the colour of linear stop y, or of the last
	stop when the map has fewer.
*/
QIcon presetIcon(const ColorMap & map) {
	QPixmap pixmap(ICON_SIZE, ICON_SIZE);
	pixmap.fill(Qt::transparent);
	const QList<ColorMap::ColorStop> & stops = map.m_linearColorStops;
	if (!stops.isEmpty()) {
		QPainter p(&pixmap);
		for (int y = 0; y < ICON_SIZE; ++y) {
			p.setPen(stops[std::min(y, static_cast<int>(stops.size()) - 1)].color);
			p.drawLine(0, y, ICON_SIZE - 1, y);
		}
	}
	return QIcon(pixmap);
}

} // namespace


ColorMapEditWidget::ColorMapEditWidget(QWidget * parent, const QString & colorMapDirectory) :
	QFrame(parent),
	m_ui(new Ui_ColorMapEditWidget),
	m_colorMapDirectory(colorMapDirectory)
{
	// The on_..._... slots have no connect() call here: setupUi() connects them by object and
	// signal name, so renaming a slot or a widget breaks the link without a compile error.
	m_ui->setupUi(this);
	m_ui->stopPointTable->setItemDelegate(new StopPointDelegate(m_ui->stopPointTable));

	QToolButton * const buttons[PRESET_COUNT] = {
		m_ui->toolButtonPreset1, m_ui->toolButtonPreset2, m_ui->toolButtonPreset3, m_ui->toolButtonPreset4,
		m_ui->toolButtonPreset5, m_ui->toolButtonPreset6, m_ui->toolButtonPreset7, m_ui->toolButtonPreset8,
		m_ui->toolButtonPreset9, m_ui->toolButtonPreset10, m_ui->toolButtonPreset11, m_ui->toolButtonPreset12,
		m_ui->toolButtonPreset13, m_ui->toolButtonPreset14};
	// The first five slots get the names "built-in:1" to "built-in:5". The others stay empty,
	// which is how readColorMapsFromResource() recognises a free slot, so this has to run before
	// it.
	for (int i = 0; i < PRESET_COUNT; ++i)
		m_presets.append(qMakePair(buttons[i], i < BUILT_IN_COUNT ? QString("%1%2").arg(BUILT_IN).arg(i + 1) : QString()));

	readColorMapsFromResource();

	for (int i = 0; i < PRESET_COUNT; ++i) {
		QToolButton * button = m_presets[i].first;
		connect(button, &QToolButton::clicked, this, &ColorMapEditWidget::onToolButtonPresetClicked);
		if (!m_presets[i].second.isEmpty()) {
			// A map resampled to 32 intervals has 33 stops; the icon's 32 rows show stops 0 to 31.
			button->setIcon(presetIcon(colorMapFromPreset(i, ICON_SIZE)));
			button->setToolTip(QFileInfo(m_presets[i].second).fileName());
		}
	}
}


ColorMapEditWidget::~ColorMapEditWidget() {
	// The form object is a plain pointer owned here; the widgets it points to are deleted by Qt as
	// children.
	delete m_ui;
}


// *** Presets ***

ColorMap ColorMapEditWidget::colorMapFromPreset(int index, int count) const {
	Q_ASSERT(index >= 0 && index < m_presets.size());
	const QString & name = m_presets[index].second;
	if (name.startsWith(BUILT_IN)) {
		bool ok = false;
		// For "built-in:3" the 9 characters of the prefix are cut off and 3 remains, which is row
		// 2 of the colour table.
		const int number = name.mid(static_cast<int>(qstrlen(BUILT_IN))).toInt(&ok);
		if (ok && number != 0) {
			QColor first;
			QColor last;
			if (number >= 1 && number <= BUILT_IN_COUNT) {
				first = QColor(BUILT_IN_COLORS[number - 1][0]);
				last = QColor(BUILT_IN_COLORS[number - 1][1]);
			}
			ColorMap map;
			map.setLinearMap(first, last, static_cast<unsigned int>(std::max(count, 1)));
			return map;
		}
	}
	const auto it = m_colorMaps.constFind(name);
	if (it == m_colorMaps.constEnd())
		return ColorMap();
	// A copy is resampled, so the stored preset keeps its own stops. A preset without source stops
	// comes back with the stops it has, whatever the count.
	ColorMap map = it.value();
	if (!map.m_originalColorStops.isEmpty())
		map.interpolateColorMap(static_cast<unsigned int>(std::max(count, 1)));
	return map;
}


void ColorMapEditWidget::readColorMapsFromResource() {
	const QStringList resources = colorMapEntries(":/colormaps/", QDirIterator::Subdirectories);
	const QStringList files = colorMapEntries(m_colorMapDirectory, QDirIterator::NoIteratorFlags);
	if (resources.isEmpty() && files.isEmpty())
		return;

	m_colorMaps.clear();
	// Returns the first empty slot at or after the given one, or the number of slots when none is
	// left.
	auto nextFreeSlot = [this](int from) {
		while (from < m_presets.size() && !m_presets[from].second.isEmpty())
			++from;
		return from;
	};
	int freeSlot = nextFreeSlot(0);
	// Resources come first, so they take the free slots ahead of the files from the user's
	// directory. A file that cannot be opened or gives no stops uses up no slot.
	for (const QString & path : resources + files) {
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly))
			continue;
		const ColorMap map = ColorMapFile::readPreset(file.readAll().toStdString());
		if (map.m_linearColorStops.isEmpty())
			continue;
		// The path is both the key here and the slot's name, which is how colorMapFromPreset()
		// finds the map. Maps beyond the last slot are kept but have no button.
		m_colorMaps.insert(path, map);
		if (freeSlot < m_presets.size()) {
			m_presets[freeSlot].second = path;
			freeSlot = nextFreeSlot(freeSlot + 1);
		}
	}
}


// *** Model ***

void ColorMapEditWidget::setModel(AbstractChartModel * model) {
	// This also drops the destroyed() connection made below. Otherwise deleting a former model
	// would reset m_model while a new one is bound, and binding the same model twice would run
	// each slot twice.
	if (m_model != nullptr)
		disconnect(m_model, nullptr, this, nullptr);
	m_model = model;
	// Unbinding leaves the table showing the last map; the actions that would change a map return
	// early while m_model is null.
	if (m_model == nullptr)
		return;

	m_chartType = m_model->chartType();
	if (m_chartType == AbstractChartModel::VectorFieldChart) {
		m_colorMapRole = VFM::VectorFieldColorMap;
		m_autoScaleRole = VFM::VectorFieldAutoScale;
		m_valueRangeRole = VFM::VectorFieldMagnitudeRange;
	}
	else {
		Q_ASSERT(m_chartType == AbstractChartModel::ColorGridChart);
		m_colorMapRole = CGM::ColorGridColorMap;
		m_autoScaleRole = CGM::ColorGridAutoScale;
		m_valueRangeRole = CGM::ColorGridZValueRange;
	}
	connect(m_model, &AbstractChartModel::modelReset, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::modelChanged, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::seriesViewChanged, this, &ColorMapEditWidget::onSeriesViewChanged);
	// a model deleted while bound leaves the editor unbound
	connect(m_model, &QObject::destroyed, this, [this]() { m_model = nullptr; });
	setProperties();
}


ColorMap ColorMapEditWidget::currentColorMap() const {
	// Uses m_model unchecked, as storeColorMap() does, so callers test it first. A value that is
	// no colour map gives the default map.
	const QVariant v = m_model->seriesData(0, m_colorMapRole);
	if (v.canConvert<ColorMap>())
		return v.value<ColorMap>();
	return ColorMap();
}


void ColorMapEditWidget::storeColorMap(const ColorMap & map) {
	// The table is not touched here; it follows when the model signals the change.
	m_model->setSeriesData(QVariant::fromValue(map), 0, m_colorMapRole);
}


QColor ColorMapEditWidget::rowColor(int row) const {
	const QTableWidgetItem * item = m_ui->stopPointTable->item(row, 0);
	// A row without an item gives an invalid colour.
	return item == nullptr ? QColor() : item->background().color();
}


void ColorMapEditWidget::setProperties() {
	if (m_model == nullptr)
		return;
	QTableWidget * table = m_ui->stopPointTable;
	const QSignalBlocker blockSelf(this);
	// Filling the table and setting the count would otherwise call the change slots below, which
	// would write half-filled rows back to the model or resample the map that is being shown.
	const QSignalBlocker blockTable(table);
	const QSignalBlocker blockCount(m_ui->spinBoxCount);
	table->setRowCount(0);

	const ColorMap map = currentColorMap();
	// Used when the model delivers no value range: the table then shows the bare positions 0 to 1.
	ValueRange range(0, 1);
	const QVariant rangeValue = m_model->seriesData(0, m_valueRangeRole);
	if (rangeValue.canConvert<ValueRange>())
		range = rangeValue.value<ValueRange>();

	const QList<ColorMap::ColorStop> & stops = map.m_linearColorStops;
	const int n = static_cast<int>(stops.size());
	// n stops bound n - 1 intervals, so 11 stops show as 10. With fewer than two stops the former
	// count stays.
	if (n > 1)
		m_ui->spinBoxCount->setValue(n - 1);
	table->setRowCount(n);
	for (int i = 0; i < n; ++i) {
		const int row = n - 1 - i;	// the last stop at the top
		QTableWidgetItem * swatch = new QTableWidgetItem;
		swatch->setData(Qt::BackgroundRole, stops[i].color);
		table->setItem(row, 0, swatch);
		// Position 0.25 in the range 10 to 30 gives 0.25 * 20 + 10 = 15.
		const double value = stops[i].position * (range.second - range.first) + range.first;
		QTableWidgetItem * valueItem = new QTableWidgetItem(QString("%L1").arg(value, 0, 'g', 6));
		// Keeps the full value beside the text, which is rounded to 6 digits.
		valueItem->setData(Qt::UserRole, value);
		valueItem->setFlags(Qt::NoItemFlags);
		// read-only, but in the ordinary text colour rather than greyed out
		valueItem->setForeground(table->palette().brush(QPalette::Active, QPalette::Text));
		table->setItem(row, 1, valueItem);
	}
	table->resizeColumnsToContents();
	// a square swatch
	table->setColumnWidth(0, table->verticalHeader()->defaultSectionSize());
}


void ColorMapEditWidget::onSeriesViewChanged(int /*start*/, int /*end*/, int dataRole) {
	// These tests compare role numbers, so they depend on the order in which the models declare
	// their roles; a role added in between is ignored or handled according to its place.
	if (m_chartType == AbstractChartModel::ColorGridChart && dataRole <= CGM::ColorGridValues)
		return;		// grid data
	if (m_chartType == AbstractChartModel::VectorFieldChart
		&& (dataRole <= VFM::VectorFieldVyValues
			|| (dataRole >= VFM::VectorFieldRasterEnabled && dataRole <= VFM::VectorFieldIndicatorOrigin)))
	{
		return;		// vector data, raster and arrow settings
	}
	setProperties();
}


// *** User actions ***

void ColorMapEditWidget::on_buttonCalculate_clicked() {
	if (m_model == nullptr)
		return;
	// The range is computed while auto scaling is still as the user left it, and only then is auto
	// scaling switched off.
	if (CGM * grid = dynamic_cast<CGM *>(m_model))
		grid->calculateGlobalMinMax();
	else if (VFM * field = dynamic_cast<VFM *>(m_model))
		field->calculateGlobalMinMax();
	// the computed range stays as it is
	m_model->setSeriesData(false, 0, m_autoScaleRole);
}


void ColorMapEditWidget::on_spinBoxCount_valueChanged(int count) {
	if (m_model == nullptr || count <= 1)
		return;
	ColorMap map = currentColorMap();
	// With source stops the map is resampled from them, so going from 20 to 3 and back to 20 loses
	// no detail. Without them a new HSV map is spanned between the end colours. Both ways replace
	// inner colours edited in the table.
	if (!map.m_originalColorStops.isEmpty())
		map.interpolateColorMap(static_cast<unsigned int>(count));
	else {
		const int rows = m_ui->stopPointTable->rowCount();
		if (rows == 0)
			return;		// an alpha map has no end colours
		// The bottom row holds the low end and the top row the high end, the reverse of the stop
		// order.
		map.setLinearMap(rowColor(rows - 1), rowColor(0), static_cast<unsigned int>(count));
	}
	storeColorMap(map);
}


void ColorMapEditWidget::on_pushButtonGenerateHSVMap_clicked() {
	const int rows = m_ui->stopPointTable->rowCount();
	if (m_model == nullptr || rows == 0)
		return;
	// Starting from a fresh map drops the source stops, so later changes of the count stay with
	// the HSV blend. The alpha colour returns to its default as well.
	ColorMap map;
	map.setLinearMap(rowColor(rows - 1), rowColor(0), static_cast<unsigned int>(m_ui->spinBoxCount->value()));
	storeColorMap(map);
}


void ColorMapEditWidget::on_pushButtonInvertColorMap_clicked() {
	if (m_model == nullptr)
		return;
	ColorMap map = currentColorMap();
	// Both lists are turned round; with the source stops left alone, the next change of the count
	// would bring back the old direction. Reversing the order and mirroring the positions belong
	// together: 0, 0.2, 1 becomes 0, 0.8, 1, ascending again.
	for (QList<ColorMap::ColorStop> * stops : {&map.m_linearColorStops, &map.m_originalColorStops}) {
		std::reverse(stops->begin(), stops->end());
		for (ColorMap::ColorStop & s : *stops)
			s.position = 1 - s.position;
	}
	storeColorMap(map);
}


void ColorMapEditWidget::on_stopPointTable_cellChanged(int row, int /*column*/) {
	if (m_model == nullptr)
		return;
	const QVariant v = m_model->seriesData(0, m_colorMapRole);
	// No default map is substituted here: the edited row has to belong to a map that the model
	// really holds.
	if (!v.canConvert<ColorMap>())
		return;
	ColorMap map = v.value<ColorMap>();
	const int n = static_cast<int>(map.m_linearColorStops.size());
	if (row < 0 || row >= n)
		return;
	// Undoes the row order of setProperties(): with 11 stops, row 0 is stop 10. The colour is read
	// from column 0 whichever column changed. The source stops are not edited.
	map.m_linearColorStops[n - 1 - row].color = rowColor(row);
	storeColorMap(map);
}


void ColorMapEditWidget::onToolButtonPresetClicked() {
	int index = -1;
	for (int i = 0; i < m_presets.size(); ++i)
		if (m_presets[i].first == sender())
			index = i;
	if (index < 0)
		return;
	// Tested before the model, so the hint on how to fill the slot appears even when no model is
	// bound.
	if (m_presets[index].second.isEmpty()) {
		QMessageBox::critical(this, QString(),
							  tr("This preset is currently unused. You may save a color map in directory %1 to fill this slot.")
							  .arg(m_colorMapDirectory), QMessageBox::Ok);
		return;
	}
	if (m_model == nullptr)
		return;
	storeColorMap(colorMapFromPreset(index, m_ui->spinBoxCount->value()));
}


void ColorMapEditWidget::on_buttonSaveMap_clicked() {
	const char * const FUNC_ID = "[ColorMapEditWidget::on_buttonSaveMap_clicked]";
	if (m_model == nullptr)
		return;
	QString fileName = QFileDialog::getSaveFileName(this, tr("Select Color Map File"), m_lastDirectory,
													tr("Color map files (*.t4colormap);;All files (*.*)"));
	if (fileName.isEmpty())
		return;
	// Remembered before writing, so the next dialog, for saving or loading, opens here even if the
	// write fails.
	m_lastDirectory = QFileInfo(fileName).absolutePath();
	// The suffix is appended, not exchanged: a name ending in .txt keeps that part in front of it.
	if (QFileInfo(fileName).suffix() != ColorMapFile::SUFFIX)
		fileName += QString(".") + ColorMapFile::SUFFIX;

	std::string reason;
	if (!ColorMapFile::write(fileName, currentColorMap(), &reason)) {
		KOR::KOR_Message(tr("Error writing color map file '%1': %2").arg(fileName, QString::fromStdString(reason))
							 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		QMessageBox::critical(this, tr("File error"),
							  tr("Writing the color map to file '%1' failed.").arg(QDir::toNativeSeparators(fileName)),
							  QMessageBox::Ok);
	}
}


void ColorMapEditWidget::on_buttonLoadMap_clicked() {
	const char * const FUNC_ID = "[\"ColorMapEditWidget::on_buttonLoadMap_clicked\"]";
	if (m_model == nullptr)
		return;
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Select Color Map File"), m_lastDirectory,
														   tr("Color map files (*.t4colormap);;All files (*.*)"),
														   nullptr, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	m_lastDirectory = QFileInfo(fileName).absolutePath();

	// Read into a local map, so a file that fails part way leaves the model's map as it was.
	ColorMap map;
	try {
		if (!ColorMapFile::read(fileName, map, FUNC_ID))
			return;		// no root element
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("File error"),
							  tr("Reading the color map from file '%1' failed. See the log file for details.")
							  .arg(QDir::toNativeSeparators(fileName)), QMessageBox::Ok);
		return;
	}
	// Taken before the map is stored, because the model's change signal can run setProperties(),
	// which sets the spin box to the count of the loaded map.
	const int count = m_ui->spinBoxCount->value();
	storeColorMap(map);
	// resampled to the interval count shown before, or an HSV map between its end colours
	on_spinBoxCount_valueChanged(count);
}

} // namespace CHL
