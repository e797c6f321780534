#ifndef HyrColorsH
#define HyrColorsH

#include <QColor>

/*! The nine colours with which the views of the main program mark physical quantities and
	processes (climate tree, condition lists, sketch export, interface list, material table,
	project analysis). Defined once, initialised before main() runs, never changed.
*/
namespace HyrColors {

extern const QColor Heat;	///< heat, thermal functions, temperature
extern const QColor Vapor;	///< water vapour, vapour diffusion
extern const QColor Water;	///< liquid water, liquid transport
extern const QColor Air;	///< air, air flow
extern const QColor Yellow;	///< third series colour of climate and interface views
extern const QColor Purple;	///< fourth series colour of climate, condition and report views
extern const QColor Green;	///< fifth series colour of climate and interface views
extern const QColor VOC;	///< pollutants (VOC)
extern const QColor Salt;	///< salt

} // namespace HyrColors

#endif // HyrColorsH
