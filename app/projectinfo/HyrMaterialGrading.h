#ifndef HyrMaterialGradingH
#define HyrMaterialGradingH

#include <vector>

#include <MM_Utils.h>

namespace MM {
	class Material;
}

/*! Grading of the material plausibility check against the model settings of a project: the
	results of MM::checkMaterial() put on the severity scale of the project check (0 none, 1
	warning, 2 potential error, 3 error), with the potential errors turned into errors or
	warnings according to whether ice formation, strict material checks or the Kirchhoff
	potential are switched on. Used by the project check and by the material editor. The
	functions keep no state.
*/
namespace HYGRION {

class Init;

/*! 0 when neither flag of the result is set, 1 for the conditional flag alone (a warning), 2
	for both (a potential error), 3 for the error flag alone.
*/
int materialCheckSeverity(const MM::ErrorOrWarning & result);

/*! The highest materialCheckSeverity() of the list; 0 for an empty list. */
int maxMaterialCheckSeverity(const std::vector<MM::ErrorOrWarning> & results);

/*! True when the result concerns Kl(Thetal) and the material has Kl(Thetal) data, or concerns
	Dl(Thetal) and the material has none (the solver then uses Dl); false for everything else.
*/
bool isCheckedFunctionUsed(const MM::ErrorOrWarning & result, const MM::Material & material);

/*! Whether the model settings make a conditional result an error: under the ice condition
	when "UseIce" is on, under the strict-checks condition when "UseStrictMaterialChecks" is on
	and the function is used (isCheckedFunctionUsed()), under the Kirchhoff condition when
	"UseKirchhoffPotential" is off; false under any other condition.
*/
bool becomesError(const MM::ErrorOrWarning & result, const MM::Material & material, const Init & init);

/*! MM::checkMaterial() of the material ('thermalOnly' passed on) with every potential error
	graded against the flags of 'init': one under the strict-checks condition about a function
	the solver does not use becomes a warning, one that becomesError() becomes an error, the
	others stay. Results of other severities are returned as they are.
*/
std::vector<MM::ErrorOrWarning> checkMaterialForProject(const MM::Material & material, const Init & init,
														 bool thermalOnly);

/*! checkMaterialForProject() for model settings with every flag unset except
	"UseStrictMaterialChecks", which gets the state 'strictChecks' (so the Kirchhoff potential
	counts as off). The material editor calls it with both arguments false.
*/
std::vector<MM::ErrorOrWarning> checkMaterialForModel(const MM::Material & material, bool strictChecks,
													   bool thermalOnly);

} // namespace HYGRION

#endif // HyrMaterialGradingH
