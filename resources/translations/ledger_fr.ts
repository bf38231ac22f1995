<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>ledger::TfInsert</name>
        <message>
            <source>[descrição]</source>
            <translation>[description]</translation>
        </message>
        <message>
            <source>Corvanta - Inserir movimento da conta</source>
            <translation>Corvanta - Saisir un mouvement du compte</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Catégorie :</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Rubrique :</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Recette :</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Dépense :</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida.</source>
            <translation>« %1 » n'est pas une date valide.</translation>
        </message>
        <message>
            <source>'%1' não é um montante válido.</source>
            <translation>« %1 » n'est pas un montant valide.</translation>
        </message>
    </context>
    <context>
        <name>ledger::TfMovements</name>
        <message>
            <source>Com alterações</source>
            <translation>Avec modifications</translation>
        </message>
        <message>
            <source>Sem alterações</source>
            <translation>Sans modifications</translation>
        </message>
        <message>
            <source>A processar,</source>
            <translation>Traitement,</translation>
        </message>
        <message>
            <source>concluído</source>
            <translation>terminé</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>Neste momento, o seu saldo é negativo.</source>
            <translation>En ce moment, votre solde est négatif.</translation>
        </message>
        <message>
            <source>Ocorreu um erro =</source>
            <translation>Une erreur s'est produite =</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Certaines modifications n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>Guardar agora?</source>
            <translation>Enregistrer maintenant ?</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Rapport de recherche</translation>
        </message>
        <message>
            <source>Número de receitas:</source>
            <translation>Nombre de recettes :</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <translation>Somme des recettes :</translation>
        </message>
        <message>
            <source>Número de despesas:</source>
            <translation>Nombre de dépenses :</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Somme des dépenses :</translation>
        </message>
        <message>
            <source>Eliminar a referência</source>
            <translation>Supprimer le mouvement</translation>
        </message>
        <message>
            <source>no montante de</source>
            <translation>d'un montant de</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Ceci est le mouvement d'ouverture du compte.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>Il ne peut être ni supprimé ni modifié !</translation>
        </message>
        <message>
            <source>Resultado da pesquisa:</source>
            <translation>Résultat de la recherche :</translation>
        </message>
        <message>
            <source>encontrado(s)</source>
            <translation>trouvé(s)</translation>
        </message>
        <message>
            <source>registos</source>
            <translation>mouvements</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>avec le texte</translation>
        </message>
        <message>
            <source>Por favor, digite o texto.</source>
            <translation>Veuillez saisir le texte.</translation>
        </message>
        <message>
            <source>Número de movimentos registados:</source>
            <translation>Nombre de mouvements enregistrés :</translation>
        </message>
        <message>
            <source>Total de Entradas:</source>
            <translation>Total des entrées :</translation>
        </message>
        <message>
            <source>Total de Saídas:</source>
            <translation>Total des sorties :</translation>
        </message>
        <message>
            <source>Saldo:</source>
            <translation>Solde :</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Temps</translation>
        </message>
        <message>
            <source>Para ver de novo TODOS os movimentos, clique no botão "Ver todos".</source>
            <translation>Pour revoir TOUS les mouvements, cliquez sur le bouton « Voir tout ».</translation>
        </message>
        <message>
            <source>Antes de clicar na Actualização do Saldo:</source>
            <translation>Avant de cliquer sur « Mettre à jour le solde » :</translation>
        </message>
        <message>
            <source>Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.</source>
            <translation>Placez, dans la grille, le curseur de la souris sur le premier mouvement que vous avez inséré ou modifié pendant cette session.</translation>
        </message>
        <message>
            <source>Não precisa de actualizar o saldo desde o início.</source>
            <translation>Vous n'avez pas besoin de mettre à jour le solde depuis le début.</translation>
        </message>
        <message>
            <source>Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.</source>
            <translation>Saisissez ou modifiez les mouvements de votre compte courant. À la fin, cliquez sur « Mettre à jour le solde ».</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Catégorie :</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Rubrique :</translation>
        </message>
        <message>
            <source>Descrição:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Recette :</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Dépense :</translation>
        </message>
        <message>
            <source>Saldo na data:</source>
            <translation>Solde à la date :</translation>
        </message>
        <message>
            <source>(clique na categoria para expandir as rubricas correspondentes)</source>
            <translation>(cliquez sur la catégorie pour afficher les rubriques correspondantes)</translation>
        </message>
        <message>
            <source>Saldo Actual:</source>
            <translation>Solde actuel :</translation>
        </message>
        <message>
            <source>Inserir ...</source>
            <translation>Insérer…</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Actualizar o saldo</source>
            <translation>Mettre à jour le solde</translation>
        </message>
        <message>
            <source>Imprimir todos</source>
            <translation>Tout imprimer</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Ver todos</source>
            <translation>Voir tout</translation>
        </message>
        <message>
            <source>novo|novo registo</source>
            <translation>nouveau|nouveau mouvement</translation>
        </message>
        <message>
            <source>cancelar|cancelar as alterações</source>
            <translation>annuler|annuler les modifications</translation>
        </message>
        <message>
            <source>eliminar|eliminar movimento</source>
            <translation>supprimer|supprimer le mouvement</translation>
        </message>
        <message>
            <source>saldo|actualizar o saldo</source>
            <translation>solde|mettre à jour le solde</translation>
        </message>
        <message>
            <source>imprimir|imprimir todos os movimentos</source>
            <translation>imprimer|imprimer tous les mouvements</translation>
        </message>
        <message>
            <source>total|total de movimentos registados</source>
            <translation>total|total des mouvements enregistrés</translation>
        </message>
        <message>
            <source>ver todos|ver todos os movimentos da carteira</source>
            <translation>voir tout|voir tous les mouvements du compte</translation>
        </message>
        <message>
            <source>|alerta para a actualização</source>
            <translation>|alerte sur la mise à jour du solde</translation>
        </message>
        <message>
            <source>pesquisar|pesquisar texto</source>
            <translation>rechercher|rechercher un texte</translation>
        </message>
        <message>
            <source>imprimir|imprimir movimentos</source>
            <translation>imprimer|imprimer la sélection</translation>
        </message>
        <message>
            <source>Percorrer os movimentos:</source>
            <translation>Parcourir les mouvements :</translation>
        </message>
        <message>
            <source>Pesquisar na conta corrente o texto:</source>
            <translation>Rechercher dans le compte courant le texte :</translation>
        </message>
        <message>
            <source>último|último registo</source>
            <translation>dernier|dernier mouvement</translation>
        </message>
        <message>
            <source>seguinte|registo seguinte</source>
            <translation>suivant|mouvement suivant</translation>
        </message>
        <message>
            <source>anterior|registo anterior</source>
            <translation>précédent|mouvement précédent</translation>
        </message>
        <message>
            <source>primeiro|primeiro registo</source>
            <translation>premier|premier mouvement</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>Année précédente</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>Mois précédent</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>Mois suivant</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>Année suivante</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Rubrique</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Receita</source>
            <translation>Recette</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Dépense</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Solde</translation>
        </message>
    </context>
</TS>
