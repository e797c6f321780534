#ifndef HyrVeskProjectDataH
#define HyrVeskProjectDataH

#include <vector>

#include <QString>

#include "HyrImportRecords.h"

/*! One construction layer of a VESK project. */
struct HyrVeskLayer {
	/*! Thickness as written in the file (taken as m); greater than 0 after a successful read. */
	double					d = 0;
	/*! The layer's material; id 0 and empty texts when the layer names none. */
	HyrImportSourceMaterial	material;
};

/*! What the VESK reader takes from a project file: the project information texts and the layers
	of all constructions in document order.
*/
struct HyrVeskProjectData {
	QString						projectName;
	QString						constructionID;
	QString						userName;
	QString						company;
	QString						description;
	std::vector<HyrVeskLayer>	layers;
};

#endif // HyrVeskProjectDataH
