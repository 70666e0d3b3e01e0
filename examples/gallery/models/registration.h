#pragma once

/// Makes the models of this folder available through `import GalleryModels 1.0`.
void registerGalleryModels();
