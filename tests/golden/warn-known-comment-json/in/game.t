// paldrune: ignore: notes for the game, not the game
