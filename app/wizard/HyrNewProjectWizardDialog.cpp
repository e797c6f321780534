/*
 * Runs the new-project assistant: it creates the pages, shows them modally and afterwards lets
 * each input page write its choices into the project. The pages hold the user's input until then,
 * so a cancelled run has nothing to undo. Storing follows a fixed order, because later pages work
 * on the grid and assignments that earlier ones wrote. While the assistant runs, the dialog itself
 * carries the material list from the materials page to the geometry page.
 */
#include "HyrNewProjectWizardDialog.h"

#include <algorithm>

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_WindowGeometry.h>

#include "HyrNewProjectWPAssessments.h"
#include "HyrNewProjectWPCalculationType.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrNewProjectWPInfo.h"
#include "HyrNewProjectWPInterfaces.h"
#include "HyrNewProjectWPLocation.h"
#include "HyrNewProjectWPMaterials.h"
#include "HyrNewProjectWPOutputs.h"
#include "HyrScreenForWidget.h"
#include "HyrWizardSeed.h"

HyrNewProjectWizardDialog::HyrNewProjectWizardDialog(QWidget * parent) :
	QWizard(parent)
{
	// This style displays the watermark pixmap that the pages set at their side.
	setWizardStyle(QWizard::ModernStyle);
	setWindowTitle(tr("New Project Assistant"));
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect available = screen->availableGeometry();
		// With 1280 pixels available the minimum is 640 and the first width 820; with 1920 the
		// minimum of 960 wins; with 800 the first width is cut to 800.
		setMinimumWidth(available.width() / 2);
		// a little wider than that at first on a screen of 1280 or 1600 pixels: the longer texts
		// of other languages (German) stand whole beside the side picture
		resize(std::min(available.width(), std::max(minimumWidth(), FIRST_WIDTH)), height());
	}
	// placed over its parent, it may reach beyond the screen's edge
	QtVela::keepInScreenWhileShown(this);

	QWizardPage * intro = new QWizardPage(this);
	intro->setPixmap(QWizard::WatermarkPixmap, QPixmap(WATERMARK));
	intro->setTitle(tr("New project"));
	QVBoxLayout * layout = new QVBoxLayout(intro);
	QLabel * label = new QLabel(tr("This wizard guides you through the basic steps in setting up a HYGRION "
								   "simulation project."), intro);
	label->setWordWrap(true);
	layout->addWidget(label);
	layout->addStretch();

	m_pageLocation = new HyrNewProjectWPLocation(this);
	m_pageInfo = new HyrNewProjectWPInfo(this);
	m_pageMaterials = new HyrNewProjectWPMaterials(this);
	m_pageGeometry = new HyrNewProjectWPGeometry(this);
	m_pageInterfaces = new HyrNewProjectWPInterfaces(this);
	m_pageOutputs = new HyrNewProjectWPOutputs(this);
	m_pageAssessments = new HyrNewProjectWPAssessments(this);
	m_pageCalculationType = new HyrNewProjectWPCalculationType(this);

	// The order of these calls is the order in which the user sees the pages: ids are given out in
	// ascending order and Next goes to the next higher one. The order of construction above does
	// not matter for that.
	addPage(intro);
	addPage(m_pageInfo);
	addPage(m_pageCalculationType);
	addPage(m_pageLocation);
	// The id is kept because hasVisitedPage() asks for an id and not for a page.
	m_materialsPageId = addPage(m_pageMaterials);
	addPage(m_pageGeometry);
	addPage(m_pageInterfaces);
	addPage(m_pageOutputs);
	addPage(m_pageAssessments);

	connect(this, &QWizard::currentIdChanged, this, &HyrNewProjectWizardDialog::onChangedId);
}


bool HyrNewProjectWizardDialog::createProject(HYGRION::Project & project) {
	if (exec() == QDialog::Rejected)
		return false;
	project.m_comment = m_pageInfo->descriptionHtml().toUtf8().toStdString();
	m_pageCalculationType->storeCalculationType(project.m_init);
	m_pageLocation->storeLocation(project.m_init);
	m_pageMaterials->storeMaterials(project.m_materials);
	m_pageGeometry->storeGeometry(project.m_discretization, project.m_assignments, project.m_materials);
	// the interfaces go onto the grid just written; the discretisation then moves their ranges too
	m_pageInterfaces->storeInterfaces(project);
	m_pageGeometry->applyDiscretisation(project.m_discretization, project.m_assignments, project.m_materials);
	// Comes after the discretisation, since the output ranges are taken from the final number of
	// elements.
	m_pageOutputs->storeOutputs(project);
	m_pageAssessments->storeAssessments(project);
	// one-dimensional constructions: no automatic re-initialisation of the integrator
	const int geometryType = field("geometryType").toInt();
	if (geometryType == 0 || geometryType == 1) {
		KOR::Flag & flag = project.m_init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
		// The flag's name is set along with its state, taken from the keyword list.
		flag.m_name = HYGRION::KeywordList::Keyword("SolverSettings::flag_t",
													HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC);
		flag.m_state = false;
	}
	return true;
}


bool HyrNewProjectWizardDialog::createProject(HYGRION::Project & project, const HyrWizardSeed & seed) {
	// The pages have to be preset before the assistant is shown, as the other overload blocks
	// until the user is done.
	setImportedData(seed);
	return createProject(project);
}


void HyrNewProjectWizardDialog::setImportedData(const HyrWizardSeed & seed) {
	m_pageInfo->setDescriptionHtml(seed.m_description);
	m_pageCalculationType->setFromSeed(seed);
	m_pageLocation->setImportedLocation(seed.m_location);
	m_pageMaterials->setImportedMaterials(seed.m_materials);
	m_pageGeometry->setLayers(seed.m_geometryType, seed.m_layers);
	m_pageInterfaces->setLeftIsOutside(seed.m_leftIsOutside);
}


void HyrNewProjectWizardDialog::onChangedId(int id) {
	// a page that needs more room makes the assistant higher: it stays on the screen
	if (isVisible())
		QTimer::singleShot(0, this, [this]() { QtVela::fitWindowIntoScreen(this); });
	// Going back to the geometry page also passes here, so the hand-over has to bear repetition.
	if (page(id) != m_pageGeometry || !hasVisitedPage(m_materialsPageId))
		return;
	// The list goes first, so that the page already has the new materials when its layers are
	// renamed to them.
	m_pageGeometry->setMaterials(m_pageMaterials->materialReferences());
	m_pageGeometry->renameLayerMaterials(m_pageMaterials->materialNameMapping());
}
