<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>reports::TViewRel</name>
        <message>
            <source>Página</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>de</source>
            <translation>sur</translation>
        </message>
        <message>
            <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
            <translation>Fichiers QuickRep (*.qrp)|*.qrp</translation>
        </message>
        <message>
            <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
            <translation>Fichiers Adobe PDF (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>Ficheiros Microsoft Excel(*.xlsx)|*.xlsx</source>
            <translation>Fichiers Microsoft Excel (*.xlsx)|*.xlsx</translation>
        </message>
        <message>
            <source>Ficheiros HTML(*.html)|*.html</source>
            <translation>Fichiers HTML (*.html)|*.html</translation>
        </message>
        <message>
            <source>Ficheiros TXT(*.txt)|*.txt</source>
            <translation>Fichiers TXT (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Selecção da página: de 1 até</source>
            <translation>Sélection de la page : de 1 à</translation>
        </message>
        <message>
            <source>Digite o número da página:</source>
            <translation>Saisissez le numéro de la page :</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Sem resultados.</source>
            <translation>Aucun résultat.</translation>
        </message>
        <message>
            <source>O ficheiro não existe.</source>
            <translation>Le fichier n'existe pas.</translation>
        </message>
        <message>
            <source>Sem título</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Não foi possível guardar o ficheiro.</source>
            <translation>Impossible d'enregistrer le fichier.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o relatório.</source>
            <translation>Impossible d'ouvrir le rapport.</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Aucune imprimante n'est installée.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>Impossible d'imprimer le rapport.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>O ficheiro já existe:</source>
            <translation>Le fichier existe déjà :</translation>
        </message>
        <message>
            <source>Quer substituí-lo?</source>
            <translation>Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>A preparar o relatório...</source>
            <translation>Préparation du rapport...</translation>
        </message>
        <message>
            <source>A aguardar a última página...</source>
            <translation>En attente de la dernière page...</translation>
        </message>
        <message>
            <source>imprimir|imprime o relatório</source>
            <translation>imprimer|imprime le rapport</translation>
        </message>
        <message>
            <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
            <translation>ouvrir(QRP)|ouvre un rapport au format quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
            <translation>enregistrer(QRP)|enregistrer au format quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
            <translation>enregistrer(PDF)|enregistrer au format acrobat reader (pdf)</translation>
        </message>
        <message>
            <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
            <translation>enregistrer(XLS)|enregistrer au format Microsoft Excel (xls)</translation>
        </message>
        <message>
            <source>guardar(HTML)|guardar no formato html</source>
            <translation>enregistrer(HTML)|enregistrer au format html</translation>
        </message>
        <message>
            <source>guardar(TXT)|guardar no formato txt</source>
            <translation>enregistrer(TXT)|enregistrer au format txt</translation>
        </message>
        <message>
            <source>primeira página|ir para a primeira página</source>
            <translation>première page|aller à la première page</translation>
        </message>
        <message>
            <source>página anterior|ir para a página anterior</source>
            <translation>page précédente|aller à la page précédente</translation>
        </message>
        <message>
            <source>página seguinte|ir para a página seguinte</source>
            <translation>page suivante|aller à la page suivante</translation>
        </message>
        <message>
            <source>última página|ir para a última página</source>
            <translation>dernière page|aller à la dernière page</translation>
        </message>
        <message>
            <source>miniaturas|esconder ou mostrar miniaturas</source>
            <translation>miniatures|masquer ou afficher les miniatures</translation>
        </message>
        <message>
            <source>ir para|procurar outra página</source>
            <translation>aller à|aller à une autre page</translation>
        </message>
        <message>
            <source>altura|mostra a página em altura</source>
            <translation>hauteur|afficher la page en hauteur</translation>
        </message>
        <message>
            <source>largura|mostra a página à largura</source>
            <translation>largeur|afficher la page en largeur</translation>
        </message>
        <message>
            <source>100%|zoom a 100%</source>
            <translation>100%|zoom à 100%</translation>
        </message>
        <message>
            <source>zoom(-)|diminui o zoom da página</source>
            <translation>zoom(-)|réduire le zoom de la page</translation>
        </message>
        <message>
            <source>zoom(+)|aumenta o zoom da página</source>
            <translation>zoom(+)|augmenter le zoom de la page</translation>
        </message>
        <message>
            <source>sair|fechar esta janela</source>
            <translation>fermer|fermer cette fenêtre</translation>
        </message>
        <message>
            <source>procurar</source>
            <translation>rechercher</translation>
        </message>
        <message>
            <source>Pré-visualizar o relatório</source>
            <translation>Aperçu du rapport</translation>
        </message>
        <message>
            <source>Miniaturas</source>
            <translation>Miniatures</translation>
        </message>
        <message>
            <source>Procurar texto</source>
            <translation>Rechercher un texte</translation>
        </message>
        <message>
            <source>Digite o texto: </source>
            <translation>Saisissez le texte : </translation>
        </message>
    </context>
    <context>
        <name>reports::TfRegistos</name>
        <message>
            <source>Corvanta</source>
            <translation>Corvanta</translation>
        </message>
        <message>
            <source>Movimentos da conta-corrente</source>
            <translation>Mouvements du compte courant</translation>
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
            <source>Depósito</source>
            <translation>Dépôt</translation>
        </message>
        <message>
            <source>Levantamento</source>
            <translation>Retrait</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Solde</translation>
        </message>
        <message>
            <source>Página</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>de</source>
            <translation>sur</translation>
        </message>
    </context>
    <context>
        <name>reports::TfRelatorios</name>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Impossible d'afficher le rapport :</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2e date --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>est antérieure à la 1re --</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Cette date n'est pas correcte.</translation>
        </message>
        <message>
            <source>Movimentos da conta ordenados por Data</source>
            <translation>Mouvements du compte triés par date</translation>
        </message>
        <message>
            <source>Movimentos da conta orrdenados por Descrição</source>
            <translation>Mouvements du compte triés par description</translation>
        </message>
        <message>
            <source>Escolha o relatório por DATA ou por DESCRIÇÃO.</source>
            <translation>Choisissez le rapport par DATE ou par DESCRIPTION.</translation>
        </message>
        <message>
            <source>Seleccione a categoria e a rubrica.</source>
            <translation>Sélectionnez la catégorie et la rubrique.</translation>
        </message>
        <message>
            <source>Defina se pretende por ordem crescente ou decrescente.</source>
            <translation>Indiquez si vous le voulez par ordre croissant ou décroissant.</translation>
        </message>
        <message>
            <source>Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.</source>
            <translation>Rapports entre 2 dates par type de mouvement, par catégorie et rubrique, et par ordre croissant ou décroissant.</translation>
        </message>
        <message>
            <source>Datas:</source>
            <translation>Dates :</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Depuis le :</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Jusqu'au :</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>imprimir entre datas|</source>
            <translation>imprimer entre deux dates|</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type :</translation>
        </message>
        <message>
            <source>relatório por DATA</source>
            <translation>rapport par DATE</translation>
        </message>
        <message>
            <source>relatório por DESCRIÇÃO</source>
            <translation>rapport par DESCRIPTION</translation>
        </message>
        <message>
            <source>Categorias:</source>
            <translation>Catégories :</translation>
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
            <source>Ordem:</source>
            <translation>Ordre :</translation>
        </message>
        <message>
            <source>Ascendente</source>
            <translation>Croissant</translation>
        </message>
        <message>
            <source>Descendente</source>
            <translation>Décroissant</translation>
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
    </context>
</TS>
