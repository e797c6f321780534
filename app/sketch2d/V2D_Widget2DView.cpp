/*
 * Ties the drawing scene of a construction to its view, side panel and tool bar, and exports the
 * result as an image, vector graphic or PDF. setDataCollection() builds the drawing data first and
 * then a scene that points to it, so the scene has to be deleted before that data is replaced. The
 * tool bar inputs and the public setters pass their values on to the current scene and have no
 * effect on the drawing while there is none. Exports write through a QSaveFile, and the vector
 * formats change the scene's label size for the duration of the drawing and set it back
 * afterwards.
 */
#include "V2D_Widget2DView.h"
#include "ui_V2D_Widget2DView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTextStream>

#include <HYGRION_Assignment.h>

#include <QtVela_ComboBoxFontSize.h>
#include <QtVela_SidewaysScroll.h>

#include "V2D_AreaStyle.h"
#include "V2D_AssignmentStyleDialog.h"
#include "V2D_AreaAssignment.h"
#include "V2D_DataCollection2D.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_GraphicsView2D.h"
#include "V2D_MaterialAssignment.h"
#include "V2D_MeasurementChain.h"
#include "V2D_MeasurementChainElement.h"
#include "V2D_MeasurementChainFile.h"
#include "V2D_SidePanel.h"
#include "V2D_ToolBar.h"

namespace V2D {

namespace {

/*! The distinct names of the assignments of one type, in case-sensitive order. */
QStringList assignmentNames(const std::vector<HYGRION::Assignment> & assignments) {
	std::set<QString> names;
	for (const HYGRION::Assignment & a : assignments)
		names.insert(QString::fromStdString(a.m_referenceName));
	return QStringList(names.begin(), names.end());
}

/*! Labels of a PDF export are at least this high (points). */
const int MIN_PDF_LABEL_POINTS = 8;
/*! Text height of the legend of a PDF export (points). */
const int PDF_LEGEND_POINTS = 9;
/*! Resolution of a PDF export: four times the points, so that labels drawn in device pixels at
	four times their font size print at their font size in points.
*/
const int PDF_DPI = 4 * 72;

/*! The overall dimensions of a sketch without measurement chains of its own: a horizontal chain
	over the material areas of the lowest row, in order from the left, and a vertical one over
	those of the leftmost column, from the bottom. Empty chains are left out.
*/
std::vector<MeasurementChain> overallMeasurementChains(const DataCollection2D & data) {
	std::vector<MaterialAssignment> materials;
	for (const MaterialAssignment & m : data.materialAssignments())
		if (m.isValid())
			materials.push_back(m);
	// front() below needs at least one valid area.
	if (materials.empty())
		return {};
	// The lowest row and the leftmost column are searched separately, so no single area has to lie
	// in both.
	int bottom = materials.front().m_yStart;
	int left = materials.front().m_xStart;
	for (const MaterialAssignment & m : materials) {
		bottom = std::min(bottom, m.m_yStart);
		left = std::min(left, m.m_xStart);
	}
	std::vector<MeasurementChain> chains;
	for (const int orientation : { int(MeasurementChain::MC_Horizontal), int(MeasurementChain::MC_Vertical) }) {
		const bool horizontal = orientation == MeasurementChain::MC_Horizontal;
		std::vector<MaterialAssignment> row;
		// An area takes part when it starts exactly at the minimum. With areas starting at (0,0),
		// (2,0) and (0,3) as (x,y), the horizontal chain gets the first two and the vertical one
		// the first and the third.
		for (const MaterialAssignment & m : materials)
			if ((horizontal ? m.m_yStart : m.m_xStart) == (horizontal ? bottom : left))
				row.push_back(m);
		// The areas come in the order of the drawing data; the chain needs them along its own
		// direction, by start column or by start row.
		std::sort(row.begin(), row.end(), [horizontal](const MaterialAssignment & a, const MaterialAssignment & b) {
			return horizontal ? a.m_xStart < b.m_xStart : a.m_yStart < b.m_yStart;
		});
		MeasurementChain chain(orientation);
		for (const MaterialAssignment & m : row)
			chain.addElement(MeasurementChainElement(m));
		if (!row.empty())
			chains.push_back(chain);
	}
	return chains;
}

/*! One line of the legend of a PDF export: a swatch filled as the sketch fills the areas. */
struct LegendEntry {
	QBrush	m_brush;
	QString	m_name;
};

/*! The legend of what the sketch shows in colour: its materials, then the initial conditions,
	field conditions and outputs whose areas are shown, each by name (once) with the fill of its
	area style; areas styled invisible are left out.
*/
std::vector<LegendEntry> legendEntries(const GraphicsScene2D & scene, const DataCollection2D & data) {
	const ObjectVisibilities & visibilities = scene.objectVisibilities();
	std::vector<LegendEntry> entries;
	if (visibilities[OBJ_Materials] == OV_Shown) {
		// The map sorts the names and lists each once. insert() does not overwrite, so the first
		// valid area of a name decides its colour.
		std::map<QString, QColor> materials;
		for (const MaterialAssignment & m : data.materialAssignments())
			if (m.isValid())
				materials.insert({ m.m_name, m.m_color });
		// rgb() followed by the QColor constructor drops the alpha value, so material swatches are
		// opaque.
		for (const auto & [name, color] : materials)
			entries.push_back(LegendEntry{ QBrush(QColor(color.rgb())), name });
	}
	// Pairs each object kind with its areas, the scene's styles and the data's colours. The styles
	// of field conditions are called source styles in the scene. The order of the rows is the
	// order of the groups in the legend.
	const struct {
		ObjectKind kind;
		const std::vector<AreaAssignment> * areas;
		const AreaStyleMap * styles;
		const std::map<QString, QColor> * colors;
	} groups[] = {
		{ OBJ_InitialConditions, &data.initialConditionAreas(), &scene.initialStyles(), &data.initialConditionColors() },
		{ OBJ_FieldConditions, &data.fieldConditionAreas(), &scene.sourceStyles(), &data.fieldConditionColors() },
		{ OBJ_Outputs, &data.outputAreas(), &scene.outputStyles(), &data.outputColors() },
	};
	for (const auto & group : groups) {
		if (visibilities[group.kind] != OV_Shown)
			continue;
		// Several areas may share a name; the set reduces them to one entry and sorts the names
		// within the group.
		std::set<QString> names;
		for (const AreaAssignment & a : *group.areas)
			if (a.m_valid)
				names.insert(a.m_name);
		for (const QString & name : names) {
			const AreaStyle style = GraphicsScene2D::lookupStyle(name, *group.styles, *group.colors);
			if (!style.m_visible)
				continue;
			// The style keeps opacity apart from the colour, so it has to be put back in before
			// the brush is made.
			QColor color = style.m_color;
			color.setAlpha(style.m_alpha);
			entries.push_back(LegendEntry{ QBrush(color, static_cast<Qt::BrushStyle>(style.m_brush)), name });
		}
	}
	return entries;
}

/*! Draws the legend into the band of 'width' from 'top' down (or only measures it when 'painter'
	is null): entries side by side in lines, each a swatch in its colour and its name. Its
	height.
*/
double drawLegend(QPainter * painter, QPaintDevice * device, const std::vector<LegendEntry> & entries, double top,
				  double width)
{
	// A height of 0 lets the caller leave out the gap above the legend as well.
	if (entries.empty())
		return 0;
	QFont font = QApplication::font();
	// 9 points at 288 dpi are 9 * 288 / 72 = 36 pixels. The size is given in pixels, so it does
	// not depend on the resolution the device reports.
	font.setPixelSize(static_cast<int>(std::lround(PDF_LEGEND_POINTS * PDF_DPI / 72.0)));
	const QFontMetricsF metrics(font, device);
	const double line = 1.4 * metrics.height();
	const double swatch = metrics.height() * 0.9;
	const double gap = metrics.averageCharWidth();
	// Measuring and drawing run through the same loop and differ only where the painter is used.
	// Both passes must get the same device, entries and width, or the lines would break
	// differently and the reserved height would not fit.
	if (painter != nullptr)
		painter->setFont(font);
	double x = 0;
	double y = top;
	for (const LegendEntry & entry : entries) {
		// a name wider than the page is cut with an ellipsis
		const double textWidth = std::min(width - swatch - gap, metrics.horizontalAdvance(entry.m_name));
		const double entryWidth = swatch + gap + textWidth;
		// The test for x > 0 keeps an entry that fills the whole width on the current line when
		// that line is still empty; otherwise a blank line would precede it.
		if (x > 0 && x + entryWidth > width) {
			x = 0;
			y += line;
		}
		if (painter != nullptr) {
			const QRectF box(x, y + (line - swatch) / 2, swatch, swatch);
			// White goes below the fill because a hatched or translucent brush does not cover its
			// background.
			painter->fillRect(box, Qt::white);
			painter->fillRect(box, entry.m_brush);
			painter->setPen(QPen(Qt::black, 1));
			painter->drawRect(box);
			// The name is shortened only when the minimum above cut its width; otherwise it is
			// drawn unchanged.
			const QString text = metrics.horizontalAdvance(entry.m_name) > textWidth
				? metrics.elidedText(entry.m_name, Qt::ElideRight, textWidth) : entry.m_name;
			painter->drawText(QRectF(x + swatch + gap, y, textWidth + gap, line), Qt::AlignLeft | Qt::AlignVCenter, text);
		}
		x += entryWidth + 3 * gap;
	}
	// y is the top of the last line, so one more line height completes the total: two lines
	// starting at top give (top + line) + line - top = 2 * line.
	return y + line - top;
}

} // namespace


Widget2DView::Widget2DView(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::Widget2DView)
{
	// Creates the child widgets that everything below, setupToolBar() included, accesses through
	// m_ui.
	m_ui->setupUi(this);
	setupToolBar();
	// the strip scrolls sideways where the sketch is narrower than its buttons and inputs (German
	// captions on a screen 1280 pixels wide), instead of widening its window beyond the screen
	QtVela::scrollSideways(m_ui->widgetToolBar);
	// The panel only reports the button presses; the file dialogs and the access to the scene are
	// handled here.
	connect(m_ui->widgetSidePanel, &SidePanel::exportButtonPressed, this, &Widget2DView::onExportMeasurementChains);
	connect(m_ui->widgetSidePanel, &SidePanel::importButtonPressed, this, &Widget2DView::onImportMeasurementChains);
}


Widget2DView::~Widget2DView() {
	// the scene goes before the drawing data it points to
	delete m_scene;
	m_scene = nullptr;
	// Frees only the structure of pointers; the widgets themselves are children of this widget and
	// are deleted by Qt afterwards.
	delete m_ui;
}


QSize Widget2DView::sizeHint() const {
	return QSize(1400, 1200);
}


// Creates the actions and inputs once per widget, in the order in which the strip shows them.
// Slots of this widget and of the view can be connected here because both outlive any scene. What
// must reach a particular scene directly is connected in setDataCollection().
void Widget2DView::setupToolBar() {
	ToolBar * bar = m_ui->widgetToolBar;
	GraphicsView2D * view = m_ui->graphicsView;

	m_actionExportImage = new QAction(QIcon(":/gfx/construction/export_sketch_32x32.png"), tr("&Export Image"), this);
	m_actionExportImage->setShortcut(QKeySequence::Save);
	connect(m_actionExportImage, &QAction::triggered, this, &Widget2DView::exportImage);
	bar->addToolButton(m_actionExportImage);

	m_actionCopyToClipboard = new QAction(QIcon(":/gfx/actions/24x24/editcopy.png"), tr("&Copy to Clipboard"), this);
	m_actionCopyToClipboard->setShortcut(QKeySequence::Copy);
	connect(m_actionCopyToClipboard, &QAction::triggered, this, &Widget2DView::copyToClipboard);
	bar->addToolButton(m_actionCopyToClipboard);
	bar->addSeparator();

	m_actionNewHorizontalMeasurementChain = new QAction(QIcon(":/icons/straighten_FILL0_wght400_GRAD0_opsz48.svg"),
														tr("New Horizontal Measurement Chain"), this);
	connect(m_actionNewHorizontalMeasurementChain, &QAction::triggered, this,
			&Widget2DView::onNewMeasurementChainHorizontal);
	bar->addToolButton(m_actionNewHorizontalMeasurementChain);

	m_actionNewVerticalMeasurementChain = new QAction(
			QIcon(":/icons/straighten_rotated_FILL0_wght400_GRAD0_opsz48.svg"), tr("New Vertical Measurement Chain"), this);
	connect(m_actionNewVerticalMeasurementChain, &QAction::triggered, this,
			&Widget2DView::onNewMeasurementChainVertical);
	bar->addToolButton(m_actionNewVerticalMeasurementChain);
	bar->addSeparator();

	m_actionFullScreen = new QAction(QIcon(":/icons/fullscreen_FILL0_wght400_GRAD0_opsz48.svg"), tr("Fullscreen"), this);
	connect(m_actionFullScreen, &QAction::triggered, view, &GraphicsView2D::fitToMaximalSize);
	bar->addToolButton(m_actionFullScreen);

	m_actionZoomIn = new QAction(QIcon(":/icons/zoom_in_FILL0_wght400_GRAD0_opsz48.svg"), tr("Zoom In"), this);
	connect(m_actionZoomIn, &QAction::triggered, view, &GraphicsView2D::zoomIn);
	bar->addToolButton(m_actionZoomIn);

	m_actionZoomOut = new QAction(QIcon(":/icons/zoom_out_FILL0_wght400_GRAD0_opsz48.svg"), tr("Zoom Out"), this);
	connect(m_actionZoomOut, &QAction::triggered, view, &GraphicsView2D::zoomOut);
	bar->addToolButton(m_actionZoomOut);

	m_actionRectZoom = new QAction(QIcon(":/icons/crop_free_FILL0_wght400_GRAD0_opsz48.svg"), tr("Rect Zoom"), this);
	m_actionRectZoom->setCheckable(true);
	m_actionRectZoom->setChecked(false);
	// toggled, unlike triggered, is also emitted when the check mark is changed by code, so the
	// view follows either way.
	connect(m_actionRectZoom, &QAction::toggled, view, &GraphicsView2D::setRectZoomEnabled);
	bar->addToolButton(m_actionRectZoom);
	bar->addSeparator();

	// connected to the scene when one is created
	m_actionToggleGrid = new QAction(QIcon(":/icons/grid_on_FILL0_wght400_GRAD0_opsz48.svg"), tr("Toggle Grid"), this);
	m_actionToggleGrid->setCheckable(true);
	m_actionToggleGrid->setChecked(true);
	bar->addToolButton(m_actionToggleGrid);

	m_actionAreaStyles = new QAction(tr("Area Styles"), this);
	connect(m_actionAreaStyles, &QAction::triggered, this, &Widget2DView::editAreaStyles);
	bar->addToolButton(m_actionAreaStyles);
	bar->addSeparator();

	bar->addWidget(new QLabel(tr("Font"), bar), 40);
	m_comboBoxFontSize = new QtVela::ComboBoxFontSize(bar);
	connect(m_comboBoxFontSize, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() {
		setFontSize(m_comboBoxFontSize->currentFontSize());
	});
	bar->addWidget(m_comboBoxFontSize, 80);
	bar->addSeparator();

	bar->addWidget(new QLabel(tr("Unit"), bar), 35);
	m_comboBoxUnit = new QComboBox(bar);
	// Filled before the signal is connected: adding the first items selects "m", which would
	// otherwise already call setUnit().
	m_comboBoxUnit->addItems({ "m", "cm", "mm" });
	connect(m_comboBoxUnit, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
		setUnit(m_comboBoxUnit->itemText(index));
	});
	bar->addWidget(m_comboBoxUnit, 70);
	bar->addSeparator();

	bar->addWidget(new QLabel(tr("Line"), bar), 35);
	m_spinBoxLineWidth = new QSpinBox(bar);
	// Setting the range before connecting keeps the spin box from reporting a value that it merely
	// adjusts to the new limits. The same order is used for the distance below.
	m_spinBoxLineWidth->setRange(1, 7);
	connect(m_spinBoxLineWidth, qOverload<int>(&QSpinBox::valueChanged), this, &Widget2DView::setLineWidth);
	bar->addWidget(m_spinBoxLineWidth, 55);
	bar->addSeparator();

	bar->addWidget(new QLabel(tr("Distance"), bar), 60);
	m_spinBoxSpace = new QSpinBox(bar);
	m_spinBoxSpace->setRange(10, 100);
	connect(m_spinBoxSpace, qOverload<int>(&QSpinBox::valueChanged), this, &Widget2DView::setSpace);
	bar->addWidget(m_spinBoxSpace, 65);
}


GraphicsView2D * Widget2DView::view() const {
	return m_ui->graphicsView;
}


SidePanel * Widget2DView::sidePanel() const {
	return m_ui->widgetSidePanel;
}


ToolBar * Widget2DView::toolBar() const {
	return m_ui->widgetToolBar;
}


QList<QAction *> Widget2DView::toolBarActions() const {
	// In the order of the buttons on the strip.
	return { m_actionExportImage, m_actionCopyToClipboard, m_actionNewHorizontalMeasurementChain,
			 m_actionNewVerticalMeasurementChain, m_actionFullScreen, m_actionZoomIn, m_actionZoomOut,
			 m_actionRectZoom, m_actionToggleGrid, m_actionAreaStyles };
}


// Replaces the whole drawing. The order matters: build the new data, detach and delete the old
// scene, swap the data, then create the new scene on it. Swapping the data earlier would leave the
// old scene pointing to freed data.
void Widget2DView::setDataCollection(const ConstructionData2D & data) {
	// throws for an interface or contact condition without side: then nothing is replaced
	std::unique_ptr<DataCollection2D> drawingData(new DataCollection2D(data, true));
	// Kept beside the drawing data because editAreaStyles() reads the assignment names and colours
	// from it.
	m_constructionData = data;
	if (m_scene != nullptr) {
		m_ui->graphicsView->setScene(nullptr);
		delete m_scene;
		m_scene = nullptr;
	}
	m_dataCollection = std::move(drawingData);

	GraphicsView2D * view = m_ui->graphicsView;
	m_scene = new GraphicsScene2D(view, m_dataCollection.get(), true, this);
	view->setScene(m_scene);
	// Needs the scene to be set on the view, since it is the new drawing that is to be fitted.
	view->fitToMaximalSize();

	SidePanel * panel = m_ui->widgetSidePanel;
	connect(m_scene, &QGraphicsScene::selectionChanged, this, &Widget2DView::onSceneSelectionChanged);
	// The scene is the context object of these connections, so Qt removes them when it is deleted.
	// With this widget as context they would pile up with each new construction, and one change in
	// the panel would be applied several times.
	connect(panel, &SidePanel::fontSizeChanged, m_scene, [this](int size) { m_scene->setFontSize(size); });
	connect(panel, &SidePanel::unitChanged, m_scene, [this](const QString & unit) { m_scene->setUnit(unit); });
	connect(panel, &SidePanel::measurementChainWidthChanged, m_scene, [this](int width) {
		m_scene->setLineWidth(width);
	});
	connect(m_actionToggleGrid, &QAction::toggled, m_scene, &GraphicsScene2D::setGridVisible);
	// Requests a repaint of the whole scene at each scroll step, not just of the strip that
	// scrolling uncovers.
	connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, m_scene, [this]() { m_scene->update(); });
	connect(view->verticalScrollBar(), &QScrollBar::valueChanged, m_scene, [this]() { m_scene->update(); });
}


// Applies the options to the scene and then brings the tool bar in line with them. Without a scene
// nothing is stored, so it has to be called after setDataCollection().
void Widget2DView::setSceneOptions(const SceneOptions & options, const MeasurementChainProperties & properties) {
	if (m_scene == nullptr)
		return;
	m_scene->setSceneOptions(options);
	m_scene->setFontSize(properties.m_fontSize);
	m_scene->setLineWidth(properties.m_lineWidth);
	m_scene->setUnit(properties.m_unit);
	m_scene->setSpace(properties.m_space);
	// A changed check mark emits toggled, which sets the same grid visibility on the scene once
	// more.
	m_actionToggleGrid->setChecked(options.m_gridVisible);
	// the inputs stay connected: a box whose value changes hands it to the scene once more
	m_comboBoxFontSize->setFontSize(properties.m_fontSize);
	// The spin boxes limit values to their ranges: for a line width of 9 the box goes to 7, and if
	// it showed another value before, its change signal then sets 7 on the scene as well.
	m_spinBoxLineWidth->setValue(properties.m_lineWidth);
	m_spinBoxSpace->setValue(properties.m_space);
	// A unit that is not in the list gives -1; the box then keeps its selection while the scene
	// uses the given unit. Matching is case-sensitive, so "MM" does not select "mm".
	const int unitIndex = m_comboBoxUnit->findText(properties.m_unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (unitIndex >= 0)
		m_comboBoxUnit->setCurrentIndex(unitIndex);
}


// Stores the styles even without a scene, so that the style dialog can start from them. The three
// parameters have the same type and the compiler does not notice a swap: the order is output,
// source, initial.
void Widget2DView::setAreaStyles(const StyleMap & outputStyles, const StyleMap & sourceStyles,
								 const StyleMap & initialStyles)
{
	m_outputStyles = outputStyles;
	m_sourceStyles = sourceStyles;
	m_initialStyles = initialStyles;
	if (m_scene != nullptr)
		m_scene->setAreaStyles(m_outputStyles, m_sourceStyles, m_initialStyles);
}


void Widget2DView::setMeasurementChains(const std::vector<MeasurementChainInfo> & chains) {
	if (m_scene == nullptr)
		return;
	// The list is handed over first, and the drawn items are then created from it as a separate
	// step. Chains passed in while there is no scene are not kept for later.
	m_scene->setMeasurementChains(chains);
	m_scene->createMeasurementChainItems();
}


std::vector<MeasurementChainInfo> Widget2DView::measurementChains() const {
	if (m_scene == nullptr)
		return std::vector<MeasurementChainInfo>();
	return m_scene->measurementChainInfos();
}


MeasurementChainProperties Widget2DView::measurementChainProperties() const {
	if (m_scene == nullptr)
		return MeasurementChainProperties();
	return m_scene->measurementChainProperties();
}


// Reads through the getters below, so without a scene the result is a hidden light grey grid on
// white.
SceneOptions Widget2DView::sceneOptions() const {
	SceneOptions options;
	options.m_backgroundColor = backgroundColor();
	options.m_gridColor = gridColor();
	options.m_gridVisible = gridVisible();
	return options;
}


bool Widget2DView::gridVisible() const {
	return m_scene != nullptr && m_scene->gridVisible();
}


QColor Widget2DView::gridColor() const {
	return m_scene != nullptr ? m_scene->gridColor() : QColor(Qt::lightGray);
}


QColor Widget2DView::backgroundColor() const {
	return m_scene != nullptr ? m_scene->backgroundColor() : QColor(Qt::white);
}


void Widget2DView::setPanelsVisible(bool sidePanel, bool toolBar) {
	m_ui->widgetSidePanel->setVisible(sidePanel);
	m_ui->widgetToolBar->setVisible(toolBar);
}


// Clears the view for a null project. The old drawing is removed before the new construction data
// is built, so an exception from there leaves the view empty, whereas calling setDataCollection()
// directly keeps the old drawing in that case.
void Widget2DView::setProject(const HYGRION::Project * project) {
	if (m_scene != nullptr) {
		m_ui->graphicsView->setScene(nullptr);
		delete m_scene;
		m_scene = nullptr;
	}
	m_dataCollection.reset();
	if (project != nullptr)
		setDataCollection(ConstructionData2D(project, true));
}


// Appends a suffix only when the name has none: "plan" with the SVG filter becomes "plan.svg",
// while "plan.txt" stays as it is and is then refused by exportToFile(). The pattern is searched
// for, not the caption, because the caption is translated. A filter with neither pattern, or an
// empty one, gives PNG.
QString Widget2DView::completeFileName(const QString & fileName, const QString & selectedFilter) {
	if (!QFileInfo(fileName).suffix().isEmpty())
		return fileName;
	if (selectedFilter.contains("*.svg"))
		return fileName + ".svg";
	if (selectedFilter.contains("*.pdf"))
		return fileName + ".pdf";
	return fileName + ".png";
}


QPixmap Widget2DView::grabView() const {
	// Takes the view as it is on screen, with its current zoom and scroll position. PNG files and
	// the clipboard therefore show the visible part, unlike the PDF, which shows the whole sketch.
	return m_ui->graphicsView->grab();
}


bool Widget2DView::renderVector(QPainter & painter, const QRectF & target) {
	// A painter that could not start on its device is reported as a failure, so that the caller
	// discards the file.
	if (!painter.isActive())
		return false;
	painter.setRenderHint(QPainter::Antialiasing);
	// The source is the viewport, so a vector export made this way also covers just the visible
	// part.
	m_ui->graphicsView->render(&painter, target, m_ui->graphicsView->viewport()->rect(), Qt::KeepAspectRatio);
	return true;
}


bool Widget2DView::exportToFile(const QString & fileName) {
	if (m_scene == nullptr || fileName.trimmed().isEmpty())
		return false;
	// Lower case makes "Plan.PNG" valid too. The suffix is checked before the file is opened, so
	// an unsupported one leaves nothing on disk.
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix != "png" && suffix != "svg" && suffix != "pdf")
		return false;

	// written to a temporary file first: a failed export leaves an existing file as it was
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly))
		return false;

	bool written = false;
	if (suffix == "png") {
		written = grabView().save(&file, "PNG");
	}
	else if (suffix == "svg") {
		// labels of vector exports are drawn four times larger
		const int fontSize = m_scene->measurementChainProperties().m_fontSize;
		// A label size of 0 or below would stay so after multiplying; 1 is used instead.
		m_scene->setFontSize(4 * fontSize > 0 ? 4 * fontSize : 1);
		const QSize viewportSize = m_ui->graphicsView->viewport()->size();
		// At least one pixel, so that a collapsed viewport does not give an empty size and view
		// box.
		const int w = std::max(viewportSize.width(), 1);
		const int h = std::max(viewportSize.height(), 1);
		QSvgGenerator generator;
		generator.setOutputDevice(&file);
		generator.setSize(QSize(w, h));
		// The view box has the same size as the image and as the target below, so one viewport
		// pixel corresponds to one SVG unit.
		generator.setViewBox(QRect(0, 0, w, h));
		generator.setTitle(tr("Sketch2D Export"));
		generator.setDescription(tr("Exported from Sketch2DDialog"));
		// Declared after the generator and therefore destroyed before it. The painter ends at the
		// close of this branch, so the SVG is completely written before the file is checked and
		// committed.
		QPainter painter(&generator);
		written = renderVector(painter, QRectF(0, 0, w, h));
		m_scene->setFontSize(fontSize);
	}
	else {
		written = writePdf(file);
	}
	// The file's own error state is checked as well, because a failed write, for instance on a
	// full disk, need not show in the result of the drawing code.
	if (!written || file.error() != QFileDevice::NoError) {
		file.cancelWriting();
		return false;
	}
	// Only here does the temporary file take the place of the target; when that fails, the export
	// counts as failed.
	return file.commit();
}


// Needs a scene, which exportToFile() has checked. It adapts the scene for printing, draws it with
// the legend below, and restores it. There is no early return after the first change, so the
// restoring part also runs when the painter could not start.
bool Widget2DView::writePdf(QIODevice & device) {
	// the chains and the scene's rectangle as the user has them, given back afterwards
	const std::vector<MeasurementChainInfo> chains = m_scene->measurementChainInfos();
	const QRectF sceneRect = m_scene->sceneRect();
	const int fontSize = m_scene->measurementChainProperties().m_fontSize;
	// A sketch without chains gets temporary overall dimensions for the print; they are removed
	// again at the end.
	if (m_scene->measurementChains().empty()) {
		for (const MeasurementChain & chain : overallMeasurementChains(*m_dataCollection))
			m_scene->addMeasurementChain(chain);
	}
	// The labels keep their size in device pixels whatever the drawing's scale: at the writer's
	// default of 1200 dpi the four-fold size came out about 2 pt high. At four times 72 dpi a
	// label prints at the label font size in points (but never below the readable 8 pt).
	m_scene->setFontSize(4 * std::max(fontSize, MIN_PDF_LABEL_POINTS));

	bool written = false;
	{
		// The block ends the life of the painter and the writer before the scene is changed back.
		QPdfWriter writer(&device);
		writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
		// Has to be set before the painter starts, and the page area and the legend below are
		// measured in this resolution.
		writer.setResolution(PDF_DPI);
		QPainter painter(&writer);
		if (painter.isActive()) {
			painter.setRenderHint(QPainter::Antialiasing);
			// the painter's origin already lies at the margins' corner: the area is the paint
			// rectangle's size from there (its own position would add the margins once more)
			const QSizeF area(writer.pageLayout().paintRectPixels(writer.resolution()).size());
			const std::vector<LegendEntry> legend = legendEntries(*m_scene, *m_dataCollection);
			// First pass, without a painter: the height of the legend must be known before the
			// drawing can be given the rest of the page.
			const double legendHeight = drawLegend(nullptr, &writer, legend, 0, area.width());
			// 5 mm between drawing and legend, about 57 pixels at 288 dpi.
			const double gap = legend.empty() ? 0 : 5 / 25.4 * PDF_DPI;
			// A legend that takes up the whole page still leaves the drawing a height of 1, so
			// that the scale below stays positive.
			const QRectF drawing(0, 0, area.width(), std::max(1.0, area.height() - legendHeight - gap));
			// the whole sketch with its chains and their labels (which lie beside the chain
			// lines), seen as the view shows it (upwards, and mirrored when it is), whatever part
			// of it the view shows now
			QRectF scene = m_scene->itemsBoundingRect().united(m_scene->contentRect());
			// A margin of 8 % of the longer side on all four sides: 400 for a scene of 5000 x
			// 3000.
			const double pad = 0.08 * std::max(scene.width(), scene.height());
			scene.adjust(-pad, -pad, pad, pad);
			// render() expects its source in view coordinates. Mapping through the view is also
			// what carries its flipped or mirrored axes into the PDF.
			const QRectF source = m_ui->graphicsView->mapFromScene(scene).boundingRect();
			m_ui->graphicsView->render(&painter, drawing, source.toAlignedRect(), Qt::KeepAspectRatio);
			// the legend right below the drawing's actual height
			const double scale = std::min(drawing.width() / source.width(), drawing.height() / source.height());
			drawLegend(&painter, &writer, legend, std::min(drawing.height(), source.height() * scale) + gap, area.width());
			// Ended explicitly, because the destructor would not report whether finishing the
			// document succeeded.
			written = painter.end();
		}
	}
	m_scene->setFontSize(fontSize);
	// The numbers differ only when temporary chains were added above. Chains of the user were not
	// touched and do not need to be created again.
	if (m_scene->measurementChains().size() != chains.size()) {
		m_scene->setMeasurementChains(chains);
		m_scene->createMeasurementChainItems();
	}
	m_scene->setSceneRect(sceneRect);
	return written;
}


void Widget2DView::exportImage() {
	// The filter chosen in the dialog is needed to select the format when the name was typed
	// without a suffix.
	QString selectedFilter;
	QString fileName = getSaveFileName(this, tr("Export Sketch"), QString(),
									   tr("PNG Image (*.png);;SVG Vector Graphic (*.svg);;PDF Document (*.pdf)"),
									   &selectedFilter, QFileDialog::DontUseNativeDialog);
	// An empty name means that the dialog was cancelled, which is no error and gives no warning.
	if (fileName.isEmpty())
		return;
	fileName = completeFileName(fileName, selectedFilter);
	if (!exportToFile(fileName))
		showWarning(tr("Export failed"), tr("The sketch could not be exported to '%1'.").arg(fileName));
}


void Widget2DView::saveAsPng() {
	const QString fileName = getSaveFileName(nullptr, tr("Save Image"), QString(), tr("PNG (*.png)"), nullptr,
											 QFileDialog::Options());
	if (fileName.isEmpty())
		return;
	QSaveFile file(fileName);
	bool written = file.open(QIODevice::WriteOnly);
	if (written) {
		// The format follows the suffix of the chosen name, although the dialog lists PNG alone:
		// "plan.jpg" is saved as JPEG.
		const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
		written = grabView().save(&file, format.isEmpty() ? nullptr : format.constData());
		// When saving the image fails, the comma expression discards the temporary file and yields
		// false, so both kinds of failure lead to the same warning.
		written = written ? file.commit() : (file.cancelWriting(), false);
	}
	if (!written)
		showWarning(tr("Export failed"), tr("The sketch could not be exported to '%1'.").arg(fileName));
}


void Widget2DView::copyToClipboard() {
	if (m_scene == nullptr)
		return;
	// The ordinary clipboard, not the separate mouse selection that X11 offers.
	QApplication::clipboard()->setPixmap(grabView(), QClipboard::Clipboard);
}


void Widget2DView::onExportMeasurementChains() {
	QString fileName = getSaveFileName(nullptr, tr("Save File"), ".", tr("XML Files (*.xml)"), nullptr,
									   QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	if (QFileInfo(fileName).suffix().isEmpty())
		fileName += ".xml";
	// Without a scene the list of chains is empty, and the file is written from that empty list.
	writeStringToFile(measurement_chains_to_xml(measurementChains()), fileName);
}


void Widget2DView::writeStringToFile(QString content, QString filename) {
	QSaveFile file(filename);
	bool written = file.open(QIODevice::WriteOnly);
	if (written) {
		QTextStream stream(&file);
		stream << content;
		// The stream buffers its text; without the flush the commit could come before the last
		// part has reached the file.
		stream.flush();
		// If the stream failed, commit() is not called, and the QSaveFile drops its temporary file
		// when it goes out of scope. A file that was there before then keeps its content.
		written = stream.status() == QTextStream::Ok && file.commit();
	}
	if (!written)
		showMessage("File can't be saved!");
}


void Widget2DView::onImportMeasurementChains() {
	const QString fileName = getOpenFileName(this, tr("Open File"), QString(), tr("XML Files (*.xml)"),
											 QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	try {
		// The file is read completely before the scene is touched, so an error in it leaves the
		// present chains as they are.
		const std::vector<MeasurementChainInfo> chains = read_measurement_chains_file(fileName);
		if (m_scene != nullptr)
			m_scene->importMeasurementChains(chains);
	}
	catch (std::exception & ex) {
		showMessage("File corrupt. Error:\n" + QString::fromUtf8(ex.what()));
	}
}


void Widget2DView::onSceneSelectionChanged() {
	// Passes the complete current selection each time; an emptied selection reaches the panel as
	// an empty list.
	if (m_scene != nullptr)
		m_ui->widgetSidePanel->setSelectedItems(m_scene->selectedItems());
}


void Widget2DView::onNewMeasurementChainHorizontal() {
	// The tool bar action is enabled from the start, so it can be triggered before there is a
	// scene.
	if (m_scene != nullptr)
		m_scene->createMeasurementChain(MeasurementChain::MC_Horizontal);
}


void Widget2DView::onNewMeasurementChainVertical() {
	if (m_scene != nullptr)
		m_scene->createMeasurementChain(MeasurementChain::MC_Vertical);
}


void Widget2DView::onFullScreen() {
	// Has the same effect as the tool bar action, which is connected to the view directly; a
	// change made here does not reach the button. This also holds for the two zoom methods below.
	m_ui->graphicsView->fitToMaximalSize();
}


void Widget2DView::onZoomIn() {
	m_ui->graphicsView->zoomIn();
}


void Widget2DView::onZoomOut() {
	m_ui->graphicsView->zoomOut();
}


void Widget2DView::setRectZoomEnabled(bool enabled) {
	m_ui->graphicsView->setRectZoomEnabled(enabled);
}


bool Widget2DView::rectZoomEnabled() {
	return m_ui->graphicsView->rectZoomEnabled();
}


void Widget2DView::onToggleGrid(bool visible) {
	if (m_scene != nullptr)
		m_scene->setGridVisible(visible);
}


// Slot of the font size box. A value chosen while there is no scene is not remembered for the next
// one; the same goes for unit, line width and distance below.
void Widget2DView::setFontSize(int size) {
	if (m_scene != nullptr)
		m_scene->setFontSize(size);
}


void Widget2DView::setUnit(QString unit) {
	if (m_scene != nullptr)
		m_scene->setUnit(unit);
}


void Widget2DView::setLineWidth(int width) {
	if (m_scene != nullptr)
		m_scene->setLineWidth(width);
}


void Widget2DView::setSpace(int space) {
	if (m_scene != nullptr)
		m_scene->setSpace(space);
}


void Widget2DView::setVisibilities(V2D::ObjectVisibilities ov) {
	if (m_scene != nullptr)
		m_scene->setObjectVisibilities(ov);
}


// Lets the user edit the styles of all assignments of the construction, by name. It works on the
// stored construction data and styles, not on the scene, so it can also run without one.
void Widget2DView::editAreaStyles() {
	using HYGRION::Assignment;
	const QStringList sourceNames = assignmentNames(m_constructionData.m_assignments[Assignment::ST_FIELDCOND]);
	const QStringList initialNames = assignmentNames(m_constructionData.m_assignments[Assignment::ST_INITIALCOND]);
	const QStringList outputNames = assignmentNames(m_constructionData.m_assignments[Assignment::ST_OUTPUT]);
	AssignmentStyleDialog dialog(this);
	dialog.setSourceStyles(sourceNames, m_constructionData.m_fieldConditionColors, m_sourceStyles);
	dialog.setInitialStyles(initialNames, m_constructionData.m_initialConditionColors, m_initialStyles);
	dialog.setOutputStyles(outputNames, m_constructionData.m_outputQuantities, m_constructionData.m_outputUnits,
						   m_constructionData.m_outputColors, m_outputStyles);
	// Any other result leaves the stored styles and the scene unchanged.
	if (runAreaStyleDialog(dialog) != QDialog::Accepted)
		return;
	m_sourceStyles = dialog.sourceStyles();
	m_outputStyles = dialog.outputStyles();
	m_initialStyles = dialog.initialStyles();
	// Goes through the setter, as a call from outside would, so that the scene receives the new
	// styles too.
	setAreaStyles(m_outputStyles, m_sourceStyles, m_initialStyles);
}


// The save dialogs of this widget are opened through this method; an empty result stands for a
// cancelled dialog.
QString Widget2DView::getSaveFileName(QWidget * parent, const QString & caption, const QString & dir,
									  const QString & filter, QString * selectedFilter, QFileDialog::Options options)
{
	return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}


QString Widget2DView::getOpenFileName(QWidget * parent, const QString & caption, const QString & dir,
									  const QString & filter, QFileDialog::Options options)
{
	return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, options);
}


void Widget2DView::showWarning(const QString & title, const QString & text) {
	QMessageBox::warning(this, title, text, QMessageBox::Ok);
}


void Widget2DView::showMessage(const QString & text) {
	// Has no parent, unlike the warning above, and blocks until the user closes it.
	QMessageBox box;
	box.setText(text);
	box.exec();
}


int Widget2DView::runAreaStyleDialog(AssignmentStyleDialog & dialog) {
	// Returns the dialog's result code, which editAreaStyles() compares with QDialog::Accepted.
	return dialog.exec();
}

} // namespace V2D
