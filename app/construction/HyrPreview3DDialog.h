#ifndef HyrPreview3DDialogH
#define HyrPreview3DDialogH

#include "HyrPlaceholderDialog.h"

class X3D_HygrionGeometrie;
namespace HYGRION {
	class Project;
}

/*! Stand-in for the 3D preview dialog: says that it is not available yet. Its two set-up calls
	take nothing yet.
*/
class HyrPreview3DDialog : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrPreview3DDialog(QWidget * parent);

	void setProject(const HYGRION::Project & project) { Q_UNUSED(project) }
	void setSceneData(const X3D_HygrionGeometrie & geometry) { Q_UNUSED(geometry) }
};

#endif // HyrPreview3DDialogH
