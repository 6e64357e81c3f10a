#pragma once

// Shows the lens catalogue modally for the family of a home-page tile (0 contact lenses, 1 solutions,
// 2 ophthalmic lenses) and returns when the optician goes back to the home page.
void ApriContattologia(int indiceMenu);
