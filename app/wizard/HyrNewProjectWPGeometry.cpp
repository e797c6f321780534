#include "HyrNewProjectWPGeometry.h"

#include "ui_HyrNewProjectWPGeometry.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>

#include <KOR_matrix_3d.h>

#include <HYGRION_Assignments.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Materials.h>

#include <QtVela_Locale.h>
#include <QtVela_RefusedInput.h>

#include "HyrInput2DConstructionDialog.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrTableViewRowHeight.h"
#include "LayerTableItemDelegate.h"

namespace {

/*! Thickness of a layer the page adds, m. */
const double DEFAULT_LAYER_THICKNESS = 0.1;
/*! Width of the rows and columns of a grid without layers or 2D construction, m. */
const double DEFAULT_STEP = 0.1;

/*! Settings of the automatic discretisation of a layered construction. */
const double DISC_MIN_WIDTH = 0.001;
const double DISC_MAX_WIDTH = 0.02;
const double DISC_STRETCH = 1.3;

/*! Picture of each geometry type, below ":/gfx/construction/grid_types/"; the names tell the
	direction in which the layers follow each other.
*/
const char * const GRID_PICTURES[] = { "grid_1D_hor_.svg", "grid_1D_ver.svg", "grid_2D.svg", "grid_3D.svg",
									   "grid_2D_rot.svg", "grid_3D_rot.svg" };

bool isLayered(int type) {
	return type == 0 || type == 1 || type == 4;
}

/*! A material assignment of one element. */
HYGRION::Assignment materialAssignment(const std::string & material, unsigned int x, unsigned int y) {
	HYGRION::Assignment a;
	a.m_type = HYGRION::Assignment::ST_MATERIAL;
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	a.m_referenceName = material;
	a.m_range.set(x, y, 0, x, y, 0);
	return a;
}

} // namespace


HyrNewProjectWPGeometry::HyrNewProjectWPGeometry(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPGeometry)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Geometry setup"));
	setSubTitle(tr("Please select the geometry to be used in the project. The geometry type can later be changed by "
				   "adding rows and columns and changing the rotation-symmetric geometry option."));

	// the preview lies over the construction area above its button (not in the area's layout);
	// it follows the area's size
	m_label2DConstructionPreview = new QLabel(m_ui->widget2DConstructionArea);
	m_label2DConstructionPreview->setObjectName("label2DConstructionPreview");
	m_label2DConstructionPreview->setFrameShape(QFrame::StyledPanel);
	m_label2DConstructionPreview->setAlignment(Qt::AlignCenter);
	m_label2DConstructionPreview->setScaledContents(false);
	m_label2DConstructionPreview->lower();
	m_ui->widget2DConstructionArea->installEventFilter(this);
	m_ui->tableWidgetLayers->installEventFilter(this);

	// the state of a wall, before the combo box has entries
	applyGeometryType(0);

	registerField("geometryType", m_ui->comboBoxGeometryType);
	registerField("columnCount", m_ui->spinBoxColumnCount);
	registerField("rowCount", m_ui->spinBoxRowCount);
	registerField("createDiscretisation", m_ui->checkBoxDiscretisation);

	{
		const QSignalBlocker blocker(m_ui->comboBoxGeometryType);
		const QStringList types = QStringList() << tr("1D Vertical (Wall)") << tr("1D Horizontal (Floor/Ceiling/Roof)")
												<< tr("2D (Cartesian Grid)") << tr("3D (Cartesian Grid)")
												<< tr("2D Rotation-Symmetric") << tr("3D Rotation-Symmetric");
		for (int i = 0; i < types.size(); ++i)
			m_ui->comboBoxGeometryType->addItem(types[i], i);
	}

	QTableWidget * table = m_ui->tableWidgetLayers;
	table->setHorizontalHeaderLabels(QStringList() << tr("Thickness in m") << tr("Material name"));
	table->setItemDelegate(new LayerTableItemDelegate(&m_materials, &m_currentLayers, this));
	setTableViewRowHeight(table, false);
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
	const int headerWidth = table->horizontalHeader()->fontMetrics().horizontalAdvance(tr("Thickness in m")) + 24;
	table->setColumnWidth(0, std::max(table->columnWidth(0), headerWidth));
	table->setRowCount(0);
	m_label2DConstructionPreview->hide();
}


HyrNewProjectWPGeometry::~HyrNewProjectWPGeometry() {
	delete m_ui;
}


void HyrNewProjectWPGeometry::cleanupPage() {
}


bool HyrNewProjectWPGeometry::validatePage() {
	if (!isLayered(geometryType()))
		return true;
	// a thickness editor with a refused text: the page would go on with the thickness it keeps
	if (QtVela::holdBackRefusedInput(m_ui->tableWidgetLayers))
		return false;
	const unsigned int n = layerCount();
	for (unsigned int i = 0; i < n && i < m_currentLayers.size(); ++i) {
		// also catches a thickness that is not a number
		if (m_currentLayers[i].m_thickness > 0)
			continue;
		m_ui->tableWidgetLayers->setCurrentCell(static_cast<int>(i), 0);
		m_ui->tableWidgetLayers->setFocus();
		QMessageBox::warning(this, tr("Invalid layer thickness"), tr("Layer %1 must be thicker than 0 m.").arg(i + 1));
		return false;
	}
	return true;
}


int HyrNewProjectWPGeometry::geometryType() const {
	// before the combo box is filled: a wall
	const QVariant data = m_ui->comboBoxGeometryType->currentData();
	return data.isValid() ? data.toInt() : 0;
}


unsigned int HyrNewProjectWPGeometry::layerCount() const {
	switch (geometryType()) {
		case 0:
		case 4:
			return static_cast<unsigned int>(m_ui->spinBoxColumnCount->value());
		case 1:
			return static_cast<unsigned int>(m_ui->spinBoxRowCount->value());
		default:
			return 0;
	}
}


void HyrNewProjectWPGeometry::updateLayerTable() {
	const unsigned int n = layerCount();
	QTableWidget * table = m_ui->tableWidgetLayers;
	table->setRowCount(static_cast<int>(n));
	const std::string defaultMaterial = m_materials.empty() ? std::string() : m_materials.front().m_displayName;
	if (n == 1 && !m_materials.empty()) {
		// a single layer always gets a material as soon as there is one
		if (m_currentLayers.empty())
			m_currentLayers.push_back(HyrNewProjectLayer(DEFAULT_LAYER_THICKNESS, defaultMaterial));
		else if (m_currentLayers.front().m_materialName.empty())
			m_currentLayers.front().m_materialName = defaultMaterial;
	}
	else {
		// surplus layers stay in the list
		while (m_currentLayers.size() < n)
			m_currentLayers.push_back(HyrNewProjectLayer(DEFAULT_LAYER_THICKNESS, defaultMaterial));
	}
	const Qt::ItemFlags flags = Qt::ItemIsEditable | Qt::ItemIsEnabled;
	for (unsigned int i = 0; i < n; ++i) {
		const HyrNewProjectLayer & layer = m_currentLayers[i];
		// in the program's number format (the project keeps the value itself)
		QTableWidgetItem * thickness = new QTableWidgetItem(QtVela::Locale().toString(layer.m_thickness, 'f', 3));
		thickness->setFlags(flags);
		// aligned as in its editor
		thickness->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		table->setItem(static_cast<int>(i), 0, thickness);
		QTableWidgetItem * material = new QTableWidgetItem(QString::fromStdString(layer.m_materialName));
		material->setFlags(flags);
		table->setItem(static_cast<int>(i), 1, material);
	}
}


void HyrNewProjectWPGeometry::setLayers(int geometryType, const std::vector<HyrNewProjectLayer> & layers) {
	// an unknown type keeps the selected one
	const int index = m_ui->comboBoxGeometryType->findData(geometryType);
	if (index != -1)
		m_ui->comboBoxGeometryType->setCurrentIndex(index);
	m_currentLayers = layers;
	const int count = static_cast<int>(layers.size());
	if (geometryType == 0 || geometryType == 4) {
		m_ui->spinBoxColumnCount->setValue(count);
		m_ui->spinBoxRowCount->setValue(1);
	}
	else if (geometryType == 1) {
		m_ui->spinBoxColumnCount->setValue(1);
		m_ui->spinBoxRowCount->setValue(count);
	}
	updateLayerTable();
}


void HyrNewProjectWPGeometry::setMaterials(const std::vector<HYGRION::MaterialReference> & materials) {
	m_materials = materials;
	updateLayerTable();
}


void HyrNewProjectWPGeometry::renameLayerMaterials(const std::map<std::string, std::string> & mapping) {
	for (HyrNewProjectLayer & layer : m_currentLayers) {
		const std::map<std::string, std::string>::const_iterator it = mapping.find(layer.m_materialName);
		if (it != mapping.end())
			layer.m_materialName = it->second;
	}
	updateLayerTable();
}


void HyrNewProjectWPGeometry::storeGeometry(HYGRION::Disc & disc, HYGRION::Assignments & assignments,
											HYGRION::Materials & /*materials*/) const
{
	const int type = geometryType();
	std::vector<double> & x = disc.m_xSteps.m_data;
	std::vector<double> & y = disc.m_ySteps.m_data;
	std::vector<double> & z = disc.m_zSteps.m_data;
	x.assign(static_cast<std::size_t>(m_ui->spinBoxColumnCount->value()), DEFAULT_STEP);
	y.assign(static_cast<std::size_t>(m_ui->spinBoxRowCount->value()), DEFAULT_STEP);
	z.assign(1, 1.0);

	// the table shows (and so the list holds) at least n layers; beyond them the layers are ignored
	const unsigned int n = std::min<unsigned int>(layerCount(), static_cast<unsigned int>(m_currentLayers.size()));
	std::vector<HYGRION::Assignment> & list = assignments.m_assignmentList;
	switch (type) {
		case 0:
		case 4:
			x.resize(n);
			for (unsigned int i = 0; i < n; ++i)
				x[i] = m_currentLayers[i].m_thickness;
			y.assign(1, 1.0);
			break;
		case 1:
			x.assign(1, 1.0);
			y.resize(n);
			for (unsigned int j = 0; j < n; ++j)
				y[j] = m_currentLayers[n - 1 - j].m_thickness;
			break;
		default:
			if (!m_xSteps2D.empty())
				x = m_xSteps2D;
			if (!m_ySteps2D.empty())
				y = m_ySteps2D;
			list.insert(list.end(), m_assignments2D.begin(), m_assignments2D.end());
			break;
	}
	// one stack plane of width 0: rotation symmetry
	if (type == 4 || type == 5)
		z.assign(1, 0.0);

	if (!isLayered(type))
		return;
	// layer 0 lies next to "outside": the left column of a wall, the top row of a floor
	for (unsigned int i = 0; i < n; ++i) {
		const std::string & material = m_currentLayers[i].m_materialName;
		if (material.empty())
			continue;
		if (type == 1)
			list.push_back(materialAssignment(material, 0, n - 1 - i));
		else
			list.push_back(materialAssignment(material, i, 0));
	}
}


void HyrNewProjectWPGeometry::applyDiscretisation(HYGRION::Disc & disc, HYGRION::Assignments & assignments,
												  HYGRION::Materials & materials) const
{
	const int type = geometryType();
	if (!m_ui->checkBoxDiscretisation->isChecked() || !isLayered(type) || layerCount() < 1 || m_materials.empty())
		return;
	const unsigned int nx = disc.m_xSteps.size();
	const unsigned int ny = disc.m_ySteps.size();
	const unsigned int nz = disc.m_zSteps.size();
	KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> info;
	HYGRION::Disc::updateDiscAssignmentGrid(nx, ny, nz, assignments.m_assignmentList, materials.m_materialReferences, info);
	HYGRION::Range range;
	range.set(0, 0, 0, nx - 1, ny - 1, nz - 1);
	const int direction = type == 1 ? HYGRION::Disc::DIR_Y : HYGRION::Disc::DIR_X;
	HYGRION::Disc::autoDisc(info, disc.m_xSteps.m_data, disc.m_ySteps.m_data, disc.m_zSteps.m_data,
							assignments.m_assignmentList, direction, range, DISC_MIN_WIDTH, DISC_MAX_WIDTH, DISC_STRETCH,
							true);
}


void HyrNewProjectWPGeometry::on_comboBoxGeometryType_currentIndexChanged(int index) {
	applyGeometryType(m_ui->comboBoxGeometryType->itemData(index).toInt());
}


QByteArray HyrNewProjectWPGeometry::geometryPicture(int type) {
	if (type < 0 || type > 5)
		return QByteArray();
	QFile file(QString(":/gfx/construction/grid_types/%1").arg(GRID_PICTURES[type]));
	if (!file.open(QIODevice::ReadOnly))
		return QByteArray();
	QByteArray svg = file.readAll();
	// the pictures name the two sides in English, as the texts of their elements
	svg.replace(">outside<", (">" + tr("outside").toHtmlEscaped() + "<").toUtf8());
	svg.replace(">inside<", (">" + tr("inside").toHtmlEscaped() + "<").toUtf8());
	return svg;
}


void HyrNewProjectWPGeometry::applyGeometryType(int type) {
	m_ui->spinBoxRowCount->setEnabled(type != 0 && type != 4);
	m_ui->spinBoxColumnCount->setEnabled(type != 1);
	m_ui->stackedWidget->setVisible(true);
	if (type >= 0 && type <= 5)
		m_ui->widgetGeometryPixmap->load(geometryPicture(type));
	if (isLayered(type)) {
		m_ui->stackedWidget->setCurrentWidget(m_ui->page1D);
		updateLayerTable();
	}
	else {
		m_ui->stackedWidget->setCurrentWidget(m_ui->page2DStandard);
		showPreview();
	}
}


void HyrNewProjectWPGeometry::on_spinBoxRowCount_valueChanged(int) {
	if (m_ui->groupBox1DLayerSetup->isVisibleTo(this))
		updateLayerTable();
}


void HyrNewProjectWPGeometry::on_spinBoxColumnCount_valueChanged(int) {
	if (m_ui->groupBox1DLayerSetup->isVisibleTo(this))
		updateLayerTable();
}


bool HyrNewProjectWPGeometry::eventFilter(QObject * watched, QEvent * event) {
	if (watched == m_ui->widget2DConstructionArea && event->type() == QEvent::Resize && !m_preview2D.isNull())
		showPreview();
	// Return (or Enter) in the layer table belongs to the table: the assistant would take it for
	// its default button and turn the page. An edit ends as its editor ends it (with the value
	// shown), also when the key comes back from the editor.
	if (watched == m_ui->tableWidgetLayers && event->type() == QEvent::KeyPress) {
		const int key = static_cast<const QKeyEvent *>(event)->key();
		if (key == Qt::Key_Return || key == Qt::Key_Enter) {
			event->accept();
			return true;
		}
	}
	return QWizardPage::eventFilter(watched, event);
}


void HyrNewProjectWPGeometry::showPreview() {
	if (m_preview2D.isNull()) {
		m_label2DConstructionPreview->hide();
		return;
	}
	// the area above the button (a small minimum while the page has not been laid out yet)
	const QWidget * area = m_ui->widget2DConstructionArea;
	const int height = m_ui->pushButton2DConstruction->geometry().top() - 4;
	const QSize size(std::max(area->width(), 100), std::max(height, 50));
	m_label2DConstructionPreview->setGeometry(QRect(QPoint(0, 0), size));
	m_label2DConstructionPreview->setPixmap(m_preview2D.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
	m_label2DConstructionPreview->show();
}


void HyrNewProjectWPGeometry::on_pushButton2DConstruction_clicked() {
	HyrInput2DConstructionDialog dialog(this);
	dialog.setMaterials(m_materials);
	if (!m_xSteps2D.empty() && !m_ySteps2D.empty() && !m_assignments2D.empty())
		dialog.setConstructionData(m_xSteps2D, m_ySteps2D, m_assignments2D);
	if (dialog.exec() != QDialog::Accepted)
		return;
	m_xSteps2D = dialog.columnWidths();
	m_ySteps2D = dialog.rowHeights();
	m_assignments2D = dialog.simplifiedAssignments();
	const QImage preview = dialog.renderPreviewImage();
	if (!preview.isNull()) {
		m_preview2D = QPixmap::fromImage(preview);
		showPreview();
	}
	if (!m_xSteps2D.empty() && !m_ySteps2D.empty()) {
		// the spin boxes stop at their maximum; the grid takes every width and height
		m_ui->spinBoxColumnCount->setValue(static_cast<int>(m_xSteps2D.size()));
		m_ui->spinBoxRowCount->setValue(static_cast<int>(m_ySteps2D.size()));
	}
}
