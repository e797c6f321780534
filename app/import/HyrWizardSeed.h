#ifndef HyrWizardSeedH
#define HyrWizardSeedH

/*! Construction data of an imported foreign project (layers and mapped materials) with which the
	new-project assistant presets its pages. The main window creates it empty and hands it
	through HyrProjectHandler::newProjectFromImport() to the assistant; in this form it carries
	no data.
*/
class HyrWizardSeed {
};

#endif // HyrWizardSeedH
