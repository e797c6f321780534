#include "HyrConstantsWidget.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <KOR_Constants.h>

#include "HyrQuantityTableView.h"

HyrConstantsWidget::HyrConstantsWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
	setObjectName("HyrConstantsWidget");
	resize(1089, 700);
	setWindowTitle(tr("Built-in constants and definitions"));
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout_2");
	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setObjectName("tabWidget");
	lay->addWidget(m_tabWidget);

	QWidget * tabConstants = new QWidget(m_tabWidget);
	tabConstants->setObjectName("tabConstants");
	QVBoxLayout * constantsLay = new QVBoxLayout(tabConstants);
	constantsLay->setObjectName("verticalLayout_3");
	m_constantsText = new QPlainTextEdit(tabConstants);
	m_constantsText->setObjectName("plainTextEditConstants");
	constantsLay->addWidget(m_constantsText);
	m_tabWidget->addTab(tabConstants, tr("Constants"));

	QWidget * tabQuantities = new QWidget(m_tabWidget);
	tabQuantities->setObjectName("tabQuantities");
	QVBoxLayout * quantitiesLay = new QVBoxLayout(tabQuantities);
	quantitiesLay->setObjectName("verticalLayout");
	m_quantities = new HyrQuantityTableView(tabQuantities);
	m_quantities->setObjectName("tableWidgetQuantities");
	quantitiesLay->addWidget(m_quantities);
	m_tabWidget->addTab(tabQuantities, tr("Quantities"));

	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	lay->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	setTabOrder(m_tabWidget, m_constantsText);
	setTabOrder(m_constantsText, m_quantities);
	m_tabWidget->setCurrentIndex(0);

	m_quantities->setupModel();

	QFont mono;
	mono.setFamily("Monospace");
	m_constantsText->setFont(mono);

	// the lines are not translated; blank paragraphs separate the groups
	const QString blank("\n");
	QPlainTextEdit * t = m_constantsText;
	t->appendPlainText(QString("PI            = %1").arg(KOR::PI));
	t->appendPlainText(QString("BOLTZMANN     = %1 W/m2K4").arg(KOR::BOLTZMANN, 0, 'f', 10));
	t->appendPlainText(QString("FARADAY       = %1 sA/mol").arg(KOR::FARADAY));
	t->appendPlainText(QString("GRAVITY       = %1 m/s2").arg(KOR::GRAVITY));
	t->appendPlainText(QString("R_IDEAL_GAS   = %1 J/molK - Universal gas constant").arg(KOR::R_IDEAL_GAS));
	t->appendPlainText(QString("R_VAPOR       = %1 J/kgK - Gas constant for water vapor (or in kgm2/s2kgK or m2/s2K)").arg(KOR::R_VAPOR));
	t->appendPlainText(QString("R_AIR         = %1 J/kgK - Gas constant for dry air ").arg(KOR::R_AIR));
	t->appendPlainText(blank);
	t->appendPlainText(QString("RHO_W         = %1 kg/m3 - Density of water)").arg(KOR::RHO_W));
	t->appendPlainText(QString("RHO_AIR       = %1 kg/m3 - Density of air at 20 degC, RHO_AIR = GASPRESS_REF/(R_AIR*T_REF_20)").arg(KOR::RHO_AIR));
	t->appendPlainText(QString("RHO_ICE       = %1 kg/m3 - Density of water ice at 0 degC").arg(KOR::RHO_ICE));
	t->appendPlainText(blank);
	t->appendPlainText(QString("C_WATER       = %1 J/kgK - Specific heat capacity of the liquid water").arg(KOR::C_WATER));
	t->appendPlainText(QString("C_ICE         = %1 J/kgK - Specific heat capacity of the ice").arg(KOR::C_ICE));
	t->appendPlainText(QString("C_VAPOR       = %1 J/kgK - Specific heat capacity of the water vapor").arg(KOR::C_VAPOR));
	t->appendPlainText(QString("C_AIR         = %1 J/kgK - Specific heat capacity of dry air").arg(KOR::C_AIR));
	t->appendPlainText(blank);
	t->appendPlainText(QString("H_EVAP        = %1 J/kg - Specific heat of evaporation of water vapor (w.r.t. 0K)").arg(KOR::H_EVAP));
	t->appendPlainText(QString("H_FREEZE      = %1 J/kg - Specific heat of crystallization of ice (w.r.t. 0K)").arg(KOR::H_FREEZE));
	t->appendPlainText(blank);
	t->appendPlainText(QString("GASPRESS_REF  = %1 Pa - Reference gas/air pressure").arg(KOR::GASPRESS_REF));
	t->appendPlainText(QString("T_DEFAULT     = %1 K - Temperature used for isothermal calculations").arg(KOR::T_DEFAULT));
	t->appendPlainText(QString("T_REF_23      = %1 K - Reference temperature").arg(KOR::T_REF_23));
	t->appendPlainText(QString("DV_AIR        = %1 m2/s - Water vapor diffusivity in air at reference temperature").arg(KOR::DV_AIR));
}
