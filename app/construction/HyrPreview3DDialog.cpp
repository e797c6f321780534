/*
 * Runs the 3D preview window: an embedded OpenGL view beside opacity sliders, legend tables and
 * output lists. setSceneData() feeds the geometry to the view and then rebuilds the lists and
 * tables from the same data. Sliders, check boxes and the options dialog call setters of the view,
 * and opacities and options are also written to the shared HyrSettings. An event filter on the
 * whole application routes the camera keys to the view. The opacity labels read the effective
 * opacity back from the view, so they are refreshed after the view has changed.
 */
#include "HyrPreview3DDialog.h"
#include "ui_HyrPreview3DDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "Hyr3DSceneView.h"
#include "HyrPreview3DOptionsDialog.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"

namespace {

/*! The stored opacity fraction as a slider position in percent. */
int percentOf(double fraction) {
	// Rounded, since a plain cast would lose a percent to binary fractions: 0.29 * 100 is slightly
	// below 29 and would be cut to 28.
	return static_cast<int>(std::lround(fraction * 100));
}

/*! The record's colour without alpha; invalid when a component lies outside 0 to 255. */
QColor legendColor(const KOR::Color & c) {
	const auto inRange = [](int v) { return v >= 0 && v <= 255; };
	if (!inRange(c.m_red) || !inRange(c.m_green) || !inRange(c.m_blue))
		return QColor();
	return QColor(c.m_red, c.m_green, c.m_blue);
}

/*! Legend entries of voxels or faces: first record of each name, sorted locale-aware. */
template <typename Record, typename Entry>
QList<Entry> collectLegendEntries(const std::vector<Record> & records) {
	QList<Entry> entries;
	QSet<QString> seen;
	for (const Record & r : records) {
		const QString name = QString::fromStdString(r.m_name);
		if (seen.contains(name))
			continue;
		seen.insert(name);
		entries.append(Entry{legendColor(r.m_color), name});
	}
	// Names are unique here, but different names can still compare equal in a locale; the stable
	// sort leaves those in the order of their records.
	std::stable_sort(entries.begin(), entries.end(), [](const Entry & a, const Entry & b) {
		return QString::localeAwareCompare(a.m_name, b.m_name) < 0;
	});
	return entries;
}

/*! True when an OpenGL context of that format can be created on this platform. */
bool openGLAvailable(const QSurfaceFormat & format) {
	// The context serves only as a test: it is never made current and is destroyed on return.
	QOpenGLContext probe;
	probe.setFormat(format);
	return probe.create();
}

bool isCameraKey(int key) {
	switch (key) {
		case Qt::Key_A: case Qt::Key_D: case Qt::Key_E: case Qt::Key_Q: case Qt::Key_S: case Qt::Key_W:
		case Qt::Key_Shift:
			return true;
		default:
			return false;
	}
}

} // namespace


HyrPreview3DDialog::HyrPreview3DDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrPreview3DDialog)
{
	// Besides building the form, setupUi() connects the on_... slots by name, so from here on a
	// changed slider or table item runs its slot.
	m_ui->setupUi(this);

	QMenuBar * menuBar = new QMenuBar(this);
	QMenu * fileMenu = menuBar->addMenu(tr("File"));
	connect(fileMenu->addAction(tr("Export PNG")), &QAction::triggered, this, &HyrPreview3DDialog::exportPng);
	connect(fileMenu->addAction(tr("Copy image")), &QAction::triggered, this, &HyrPreview3DDialog::copyImageToClipboard);
	QMenu * editMenu = menuBar->addMenu(tr("Edit"));
	connect(editMenu->addAction(tr("Options")), &QAction::triggered, this, &HyrPreview3DDialog::showOptionsDialog);
	m_ui->verticalLayout->setMenuBar(menuBar);

	m_ui->tabWidgetSidePanel->setTabEnabled(1, false);

	// Has to exist before the sliders get their values below, because their slots call the view.
	// The window container takes ownership of it.
	m_sceneView = new Hyr3DSceneView;
	m_sceneContainer = QWidget::createWindowContainer(m_sceneView, this);
	m_sceneContainer->setFocusPolicy(Qt::StrongFocus);
	m_sceneContainer->setMinimumSize(640, 420);

	m_sceneContainer->installEventFilter(this);
	for (QListWidget * list : {m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides,
		 m_ui->listWidgetOutputCoordinates})
	{
		list->installEventFilter(this);
		list->viewport()->installEventFilter(this);
	}
	// the camera keys reach the view whichever control of the dialog has the focus
	qApp->installEventFilter(this);

	m_ui->verticalLayoutPreview->addWidget(m_sceneContainer);
	if (!openGLAvailable(m_sceneView->format())) {
		// Qt cannot show an OpenGL window without a context: the view works on, undrawn
		m_sceneContainer->hide();
		QLabel * note = new QLabel(tr("The 3D view needs OpenGL 3.3, which this display does not offer."), this);
		note->setObjectName("labelNoOpenGL");
		note->setAlignment(Qt::AlignCenter);
		note->setWordWrap(true);
		note->setMinimumSize(m_sceneContainer->minimumSize());
		m_ui->verticalLayoutPreview->addWidget(note);
	}

	// a slider whose position changes stores its (rounded) fraction back through its slot
	const HyrSettings & s = HyrSettings::instance();
	m_ui->horizontalSliderMaterialOpacity->setValue(percentOf(s.m_preview3DMaterialOpacity));
	m_ui->horizontalSliderInterfaceOpacity->setValue(percentOf(s.m_preview3DInterfaceOpacity));
	m_ui->horizontalSliderInitialConditionOpacity->setValue(percentOf(s.m_preview3DInitialConditionOpacity));
	m_ui->horizontalSliderFieldConditionOpacity->setValue(percentOf(s.m_preview3DFieldConditionOpacity));
	m_ui->horizontalSliderContactConditionOpacity->setValue(percentOf(s.m_preview3DContactConditionOpacity));

	// A slider that already stood at its stored percentage emits no valueChanged, so its slot did
	// not run; these calls give the view its opacities in that case too.
	m_sceneView->setMaterialOpacity(static_cast<float>(s.m_preview3DMaterialOpacity));
	m_sceneView->setInterfaceOpacity(static_cast<float>(s.m_preview3DInterfaceOpacity));
	m_sceneView->setInitialConditionOpacity(static_cast<float>(s.m_preview3DInitialConditionOpacity));
	m_sceneView->setFieldConditionOpacity(static_cast<float>(s.m_preview3DFieldConditionOpacity));
	m_sceneView->setContactConditionOpacity(static_cast<float>(s.m_preview3DContactConditionOpacity));
	m_sceneView->setWheelZoomFactor(s.m_preview3DWheelZoomFactor);
	m_sceneView->setBackgroundColor(s.m_preview3DBackgroundColor);
	m_sceneView->setGridColor(s.m_preview3DGridColor);
	m_sceneView->setAutoFadeMaterials(s.m_preview3DAutoFadeMaterialsForInitialConditions);

	updateOpacityLabels();

	// without any screen the form's size stays
	if (QScreen * screen = screen_for_widget(this)) {
		// Three quarters of the area left free by task bars and the like; multiplying first keeps
		// the integer division exact to a pixel: 1920 by 1040 gives 1440 by 780.
		const QRect available = screen->availableGeometry();
		resize(available.width() * 3 / 4, available.height() * 3 / 4);
	}
}


HyrPreview3DDialog::~HyrPreview3DDialog() {
	// Taken off first, so that the application no longer passes events to eventFilter() once the
	// form is gone. Deleting m_ui frees just the struct of pointers; the widgets are children of
	// the dialog and go with it.
	qApp->removeEventFilter(this);
	delete m_ui;
}


void HyrPreview3DDialog::setSceneData(const X3D_HygrionGeometrie & geometry) {
	// The outputs are collected into the member, as the argument is const. This has to precede
	// updateOutputLists() and updateOutputPreview(); without a project the geometry is used as
	// handed in.
	m_geometry = geometry;
	if (m_project != nullptr)
		m_geometry.collectOutputs(*m_project);
	m_sceneView->setSceneData(m_geometry.m_materialVoxels, m_geometry.m_interfaceFaces,
		m_geometry.m_initialConditionVoxels, m_geometry.m_fieldConditionVoxels, m_geometry.m_contactConditionFaces);
	updateOutputLists();
	updateOutputPreview();
	updateOpacityLabels();
	updateLegendTables();
}


// ---------------------------------------------------------------- opacities

void HyrPreview3DDialog::on_horizontalSliderMaterialOpacity_valueChanged(int value) {
	// The setting goes in by reference, so applyOpacity() writes the new fraction straight into
	// the HyrSettings instance.
	applyOpacity(&Hyr3DSceneView::setMaterialOpacity, HyrSettings::instance().m_preview3DMaterialOpacity, value);
}


void HyrPreview3DDialog::on_horizontalSliderInterfaceOpacity_valueChanged(int value) {
	applyOpacity(&Hyr3DSceneView::setInterfaceOpacity, HyrSettings::instance().m_preview3DInterfaceOpacity, value);
}


void HyrPreview3DDialog::on_horizontalSliderInitialConditionOpacity_valueChanged(int value) {
	applyOpacity(&Hyr3DSceneView::setInitialConditionOpacity, HyrSettings::instance().m_preview3DInitialConditionOpacity, value);
}


void HyrPreview3DDialog::on_horizontalSliderFieldConditionOpacity_valueChanged(int value) {
	applyOpacity(&Hyr3DSceneView::setFieldConditionOpacity, HyrSettings::instance().m_preview3DFieldConditionOpacity, value);
}


void HyrPreview3DDialog::on_horizontalSliderContactConditionOpacity_valueChanged(int value) {
	applyOpacity(&Hyr3DSceneView::setContactConditionOpacity, HyrSettings::instance().m_preview3DContactConditionOpacity, value);
}


// Common path of the opacity sliders: the member pointer picks the view's setter, and 35 percent
// becomes 0.35 in both view and setting. The labels come last because they ask the view for the
// effective material opacity.
void HyrPreview3DDialog::applyOpacity(void (Hyr3DSceneView::*setter)(float), double & setting, int percent) {
	(m_sceneView->*setter)(float(percent) / 100);
	setting = percent / 100.0;
	updateOpacityLabels();
}


void HyrPreview3DDialog::updateOpacityLabels() {
	const int material = m_ui->horizontalSliderMaterialOpacity->value();
	// The opacity actually drawn, rounded to whole percent by adding a half before the cast: 0.126
	// gives 12.6 + 0.5 and thus 13. It falls below the slider's value while auto-fade is active.
	const int effective = static_cast<int>(m_sceneView->effectiveMaterialOpacity() * 100 + 0.5f);

	m_ui->labelMaterialOpacityValue->setText(tr("%1%").arg(material));
	m_ui->labelInterfaceOpacityValue->setText(tr("%1%").arg(m_ui->horizontalSliderInterfaceOpacity->value()));
	m_ui->labelInitialConditionOpacityValue->setText(tr("%1%").arg(m_ui->horizontalSliderInitialConditionOpacity->value()));
	m_ui->labelFieldConditionOpacityValue->setText(tr("%1%").arg(m_ui->horizontalSliderFieldConditionOpacity->value()));
	m_ui->labelContactConditionOpacityValue->setText(tr("%1%").arg(m_ui->horizontalSliderContactConditionOpacity->value()));

	m_ui->horizontalSliderMaterialOpacityEffective->setValue(effective);
	m_ui->labelMaterialOpacityEffective->setText(tr("%1%").arg(effective));

	// Both numbers are whole percents, so a difference that vanishes in rounding counts as a
	// match.
	const QString toolTip = effective == material
		? tr("Rendered material opacity currently matches the slider value.")
		: tr("Base opacity is %1%. Auto-fade currently reduces the rendered material opacity to %2% while initial "
			 "or field conditions are visible.").arg(material).arg(effective);
	m_ui->horizontalSliderMaterialOpacityEffective->setToolTip(toolTip);
	m_ui->labelMaterialOpacityEffective->setToolTip(toolTip);
}


// ---------------------------------------------------------------- legend tables

void HyrPreview3DDialog::updateLegendTables() {
	const QList<LegendEntry> materials = legendEntries(m_geometry.m_materialVoxels);
	const QList<LegendEntry> interfaces = legendEntries(m_geometry.m_interfaceFaces);
	const QList<LegendEntry> initialConditions = legendEntries(m_geometry.m_initialConditionVoxels);
	const QList<LegendEntry> fieldConditions = legendEntries(m_geometry.m_fieldConditionVoxels);
	const QList<LegendEntry> contactConditions = legendEntries(m_geometry.m_contactConditionFaces);

	// Filling the tables emits itemChanged for the new items. The flag makes legendCheckChange()
	// ignore these, so the check marks set here never reach the view: they have to agree with the
	// visibility it starts from after setSceneData(), which is materials and interfaces shown,
	// conditions hidden.
	m_updatingLegendTables = true;
	fillLegendTable(m_ui->tableWidgetLegend, materials, Qt::Checked);
	fillLegendTable(m_ui->tableWidgetInterfaces, interfaces, Qt::Checked);
	fillLegendTable(m_ui->tableWidgetInitialConditions, initialConditions, Qt::Unchecked);
	fillLegendTable(m_ui->tableWidgetFieldConditions, fieldConditions, Qt::Unchecked);
	fillLegendTable(m_ui->tableWidgetContactConditions, contactConditions, Qt::Unchecked);
	m_updatingLegendTables = false;
}


QList<HyrPreview3DDialog::LegendEntry> HyrPreview3DDialog::legendEntries(const std::vector<X3D_HygrionGeometrie::Voxel> & voxels) {
	return collectLegendEntries<X3D_HygrionGeometrie::Voxel, LegendEntry>(voxels);
}


QList<HyrPreview3DDialog::LegendEntry> HyrPreview3DDialog::legendEntries(const std::vector<X3D_HygrionGeometrie::Face> & faces) {
	return collectLegendEntries<X3D_HygrionGeometrie::Face, LegendEntry>(faces);
}


void HyrPreview3DDialog::fillLegendTable(QTableWidget * table, const QList<LegendEntry> & entries,
										 Qt::CheckState checkState)
{
	// The table owns its items: shrinking deletes those of the surplus rows, and setItem() deletes
	// the item it replaces, so refilling needs no clean-up.
	table->setRowCount(static_cast<int>(entries.size()));
	for (int row = 0; row < entries.size(); ++row) {
		const LegendEntry & entry = entries[row];
		QTableWidgetItem * check = new QTableWidgetItem;
		// Without the editable and selectable flags a click can do nothing but toggle the box.
		check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
		check->setCheckState(checkState);
		table->setItem(row, 0, check);

		QTableWidgetItem * color = new QTableWidgetItem;
		color->setFlags(Qt::ItemIsEnabled);
		color->setBackground(QBrush(entry.m_color));
		table->setItem(row, 1, color);

		QTableWidgetItem * name = new QTableWidgetItem(entry.m_name);
		name->setFlags(Qt::ItemIsEnabled);
		table->setItem(row, 2, name);
	}
	QHeaderView * header = table->horizontalHeader();
	// the style's minimum section width would widen the narrow check box and colour columns
	header->setMinimumSectionSize(24);
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	table->setColumnWidth(0, 24);
	table->setColumnWidth(1, 28);
	table->verticalHeader()->setDefaultSectionSize(22);
}


bool HyrPreview3DDialog::legendCheckChange(QTableWidget * table, QTableWidgetItem * item, std::string & name,
										   bool & visible) const
{
	// Filters itemChanged down to the user's clicks on a check box: signals during a refill and
	// changes in the colour or name column are dropped. 'name' and 'visible' are written only when
	// the result is true.
	if (m_updatingLegendTables || item == nullptr || item->column() != 0)
		return false;
	const QTableWidgetItem * nameItem = table->item(item->row(), 2);
	if (nameItem == nullptr)
		return false;
	visible = item->checkState() == Qt::Checked;
	// The name is the key for the view. As a table has one row per name, unchecking "Clay" passes
	// ("Clay", false) once, however many voxels carry that name.
	name = nameItem->text().toStdString();
	return true;
}


void HyrPreview3DDialog::on_tableWidgetLegend_itemChanged(QTableWidgetItem * item) {
	std::string name;
	bool visible = false;
	if (legendCheckChange(m_ui->tableWidgetLegend, item, name, visible))
		m_sceneView->setMaterialVisible(name, visible);
}


void HyrPreview3DDialog::on_tableWidgetInterfaces_itemChanged(QTableWidgetItem * item) {
	std::string name;
	bool visible = false;
	if (legendCheckChange(m_ui->tableWidgetInterfaces, item, name, visible))
		m_sceneView->setInterfaceVisible(name, visible);
}


void HyrPreview3DDialog::on_tableWidgetInitialConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	bool visible = false;
	if (!legendCheckChange(m_ui->tableWidgetInitialConditions, item, name, visible))
		return;
	m_sceneView->setInitialConditionVisible(name, visible);
	updateOpacityLabels(); // auto-fade depends on the visible initial conditions
}


void HyrPreview3DDialog::on_tableWidgetFieldConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	bool visible = false;
	if (!legendCheckChange(m_ui->tableWidgetFieldConditions, item, name, visible))
		return;
	m_sceneView->setFieldConditionVisible(name, visible);
	updateOpacityLabels(); // auto-fade depends on the visible field conditions
}


void HyrPreview3DDialog::on_tableWidgetContactConditions_itemChanged(QTableWidgetItem * item) {
	std::string name;
	bool visible = false;
	if (legendCheckChange(m_ui->tableWidgetContactConditions, item, name, visible))
		m_sceneView->setContactConditionVisible(name, visible);
}


void HyrPreview3DDialog::on_pushButtonResetView_clicked() {
	m_sceneView->resetCamera();
}


// ---------------------------------------------------------------- keys and focus

bool HyrPreview3DDialog::isCameraKeyForView(QObject * watched, QEvent * event) const {
	if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
		return false;
	// The application-wide filter also sees the copy that eventFilter() sends to the view; without
	// the flag it would be forwarded again without end. Events already addressed to the view take
	// their normal way.
	if (m_forwardingKeyEvent || watched == m_sceneView || !isVisible())
		return false;
	if (!isCameraKey(static_cast<QKeyEvent *>(event)->key()))
		return false;
	// only the controls of this dialog: a window opened over it (a file dialog) keeps its keys
	if (const QWidget * w = qobject_cast<const QWidget *>(watched))
		return w->window() == this;
	// A key event reaches the top-level QWindow before the focused widget, so it is usually caught
	// at this stage.
	if (const QWindow * window = qobject_cast<const QWindow *>(watched))
		return window == windowHandle();
	return false;
}


bool HyrPreview3DDialog::eventFilter(QObject * watched, QEvent * event) {
	if (isCameraKeyForView(watched, event)) {
		const QKeyEvent * key = static_cast<QKeyEvent *>(event);
		// sendEvent() delivers synchronously and takes no ownership, so a copy on the stack is
		// enough. Key releases are forwarded like presses, so the view learns when a key is let
		// go.
		QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
					   static_cast<quint16>(key->count()));
		m_forwardingKeyEvent = true;
		QCoreApplication::sendEvent(m_sceneView, &copy);
		m_forwardingKeyEvent = false;
		// Consumes the original, so that a focused list does not also jump to an entry starting
		// with that letter.
		return true;
	}
	// mouse presses arrive at a list's viewport: they count as the list's
	QObject * list = watched;
	if (watched != nullptr && isOutputList(watched->parent())
		&& static_cast<QListWidget *>(watched->parent())->viewport() == watched)
	{
		list = watched->parent();
	}
	// Only events of the output lists get here as a list; if outputListEvent() does not consume
	// them, they go on to the base class like everything else.
	if (isOutputList(list) && outputListEvent(static_cast<QListWidget *>(list), event))
		return true;
	return QDialog::eventFilter(watched, event);
}


void HyrPreview3DDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// isHidden() is true only after an explicit hide(), as in the constructor, and not merely
	// because the dialog is still being shown.
	if (m_sceneContainer->isHidden())
		return; // no OpenGL
	// Two steps, because the view is a window of its own: the container gets the widget focus, and
	// the embedded window is asked to become the active one.
	m_sceneContainer->setFocus(Qt::OtherFocusReason);
	m_sceneView->requestActivate();
}


// ---------------------------------------------------------------- image and options

void HyrPreview3DDialog::exportPng() {
	const QFileDialog::Options options = HyrSettings::instance().m_dontUseNativeDialogs
		? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
	QString fileName = QFileDialog::getSaveFileName(this, tr("Export preview image"), "preview.png",
													tr("PNG image (*.png)"), nullptr, options);
	if (fileName.isEmpty())
		return;
	// "view" becomes "view.png", whereas "view.v2" already has a suffix and stays as typed; it
	// still receives PNG data, since the format is named explicitly when saving.
	if (QFileInfo(fileName).suffix().isEmpty()) {
		fileName += ".png";
		// the file dialog asked only about the name without the suffix
		if (QFileInfo::exists(fileName)
			&& QMessageBox::question(this, tr("Image export"), tr("The file '%1' exists already. Overwrite?").arg(fileName),
									 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		{
			return;
		}
	}
	const QImage image = m_sceneView->grabImage();
	bool saved = false;
	if (!image.isNull()) {
		// all or nothing: an existing file stays as it is unless the new one is complete
		QSaveFile file(fileName);
		// The chain stops at the first failure. Without commit() the temporary file is discarded
		// when 'file' goes out of scope, and the target is untouched.
		saved = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
	}
	if (!saved)
		QMessageBox::critical(this, tr("Image export"), tr("Could not save preview image."));
}


void HyrPreview3DDialog::copyImageToClipboard() {
	const QImage image = m_sceneView->grabImage();
	if (image.isNull()) {
		QMessageBox::critical(this, tr("Copy preview image"), tr("Could not capture preview image."));
		return;
	}
	QApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}


void HyrPreview3DDialog::showOptionsDialog() {
	HyrPreview3DOptionsDialog dialog(this);
	// Starts from the values the view uses now. They are written back only after Accepted, so
	// cancelling leaves view and settings as they were.
	dialog.setWheelZoomFactor(m_sceneView->wheelZoomFactor());
	dialog.setBackgroundColor(m_sceneView->backgroundColor());
	dialog.setGridColor(m_sceneView->gridColor());
	dialog.setAutoFadeMaterials(m_sceneView->autoFadeMaterials());
	if (dialog.exec() != QDialog::Accepted)
		return;
	m_sceneView->setWheelZoomFactor(dialog.wheelZoomFactor());
	m_sceneView->setBackgroundColor(dialog.backgroundColor());
	m_sceneView->setGridColor(dialog.gridColor());
	m_sceneView->setAutoFadeMaterials(dialog.autoFadeMaterials());
	// The same values go into the settings, from which the constructor initialises the next
	// preview dialog.
	HyrSettings & s = HyrSettings::instance();
	s.m_preview3DWheelZoomFactor = dialog.wheelZoomFactor();
	s.m_preview3DBackgroundColor = dialog.backgroundColor();
	s.m_preview3DGridColor = dialog.gridColor();
	s.m_preview3DAutoFadeMaterialsForInitialConditions = dialog.autoFadeMaterials();
	updateOpacityLabels(); // auto-fade may have changed the drawn opacity
}
