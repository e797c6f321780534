#ifndef HS_BannerH
#define HS_BannerH

namespace HS {

/*! The start-up banner of both solver programs (HygrionSolver and HygrionSolverUI): program
	line, rights notice, empty line, developer and contact block, empty line.
*/
extern const char * const BANNER;

} // namespace HS

#endif // HS_BannerH
