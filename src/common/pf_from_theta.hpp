#pragma once

namespace surveyscore {

/// The Physical Functioning score of a latent trait: linear between stored knots, from 0 at -7.821
/// through 100 at 2.721 to 105 at 9. Anything outside that range gives 0.
double pf_from_theta(double theta);

}  // namespace surveyscore
