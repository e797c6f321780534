#include "HyrNewProjectWPGeometry.h"
#include "ui_HyrNewProjectWPGeometry.h"

#include <QSignalBlocker>

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPGeometry::HyrNewProjectWPGeometry(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPGeometry)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Geometry setup"));
	setSubTitle(tr("Please select the geometry to be used in the project. The geometry type can later be changed by "
				   "adding rows and columns and changing the rotation-symmetric geometry option."));

	registerField("geometryType", m_ui->comboBoxGeometryType);
	registerField("columnCount", m_ui->spinBoxColumnCount);
	registerField("rowCount", m_ui->spinBoxRowCount);
	registerField("createDiscretisation", m_ui->checkBoxDiscretisation);

	const QSignalBlocker blocker(m_ui->comboBoxGeometryType);
	const QStringList types = QStringList() << tr("1D Vertical (Wall)") << tr("1D Horizontal (Floor/Ceiling/Roof)")
											<< tr("2D (Cartesian Grid)") << tr("3D (Cartesian Grid)")
											<< tr("2D Rotation-Symmetric") << tr("3D Rotation-Symmetric");
	for (int i = 0; i < types.size(); ++i)
		m_ui->comboBoxGeometryType->addItem(types[i], i);
}


HyrNewProjectWPGeometry::~HyrNewProjectWPGeometry() {
	delete m_ui;
}


void HyrNewProjectWPGeometry::cleanupPage() {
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
}


void HyrNewProjectWPGeometry::setMaterials(const std::vector<HYGRION::MaterialReference> & materials) {
	m_materials = materials;
}


void HyrNewProjectWPGeometry::renameLayerMaterials(const std::map<std::string, std::string> & mapping) {
	for (HyrNewProjectLayer & layer : m_currentLayers) {
		const std::map<std::string, std::string>::const_iterator it = mapping.find(layer.m_materialName);
		if (it != mapping.end())
			layer.m_materialName = it->second;
	}
}


void HyrNewProjectWPGeometry::storeGeometry(HYGRION::Disc & /*disc*/, HYGRION::Assignments & /*assignments*/,
											HYGRION::Materials & /*materials*/) const
{
}


void HyrNewProjectWPGeometry::applyDiscretisation(HYGRION::Disc & /*disc*/, HYGRION::Assignments & /*assignments*/,
												  HYGRION::Materials & /*materials*/) const
{
}
