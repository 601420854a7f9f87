/*
 * Builds a leaf as one sprite, with the coin picture and both texts as its children, placed by
 * fractions of the ground's size.
 */
#include "game/home/signin/SigninLeaf.h"

namespace cizora {

std::shared_ptr<Sprite> signinLeaf(const SigninLeaf& leaf) {
    auto ground = picture(leaf.ground);
    const Size size = ground->size();
    ground->add(picture(leaf.coins), size.at(0.5, 0.45));
    ground->add(boldText(leaf.heading, leaf.headingSize, kWhite), size.at(0.5, 0.82), 1);
    ground->add(boldText(leaf.amount, 34, kBrown), size.at(0.5, 0.15), 1);
    return ground;
}

}  // namespace cizora
